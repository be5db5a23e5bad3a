/*
 * Applies a skin by opening its style sheet from the resources, then switching to the Fusion
 * style, the Candy palette, the program font and finally the sheet, and installing the hint
 * filter. The resources must be registered before the sheet is opened. The sheet is applied after
 * the palette and font, and its rules take precedence over them where both set the same thing.
 */
#include "platform/ui/Estilo.h"

#include "platform/ui/Hint.h"
#include "platform/ui/Imagenes.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace platform {

namespace {
// The Candy colours for the controls that take them from the palette.
QPalette PaletaCandy() {
    // Starts from a default palette, so roles not set here keep Qt's values. The colours set
    // without a group apply to every group; only the three disabled text roles get their own muted
    // colour.
    QPalette p;
    const QColor ciruela(0x4a, 0x3b, 0x55);
    p.setColor(QPalette::Window, QColor(0xff, 0xf5, 0xfa));
    p.setColor(QPalette::WindowText, ciruela);
    p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::AlternateBase, QColor(0xff, 0xf0, 0xf6));
    p.setColor(QPalette::Text, ciruela);
    p.setColor(QPalette::Button, QColor(0xfd, 0xe0, 0xee));
    p.setColor(QPalette::ButtonText, ciruela);
    p.setColor(QPalette::Highlight, QColor(0xf0, 0x7a, 0xb2));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0xc8, 0xb6, 0xc2));
    p.setColor(QPalette::Dark, QColor(0xa8, 0x8f, 0xa0));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Link, QColor(0x3d, 0x8f, 0xc9));
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe8));
    p.setColor(QPalette::ToolTipText, ciruela);
    p.setColor(QPalette::PlaceholderText, QColor(0xb0, 0x9c, 0xaa));
    const QColor apagado(0xb3, 0xa5, 0xae);
    p.setColor(QPalette::Disabled, QPalette::WindowText, apagado);
    p.setColor(QPalette::Disabled, QPalette::Text, apagado);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, apagado);
    return p;
}
}  // namespace

// Nothing is changed when the sheet is missing: the open check comes before any setStyle,
// setPalette or setFont, so an unknown name leaves the current look.
bool TrySetStyle(const QString& nombre) {
    // Must come before the QFile is opened, or the :/estilos paths may not exist yet and the open
    // would fail.
    ui::IniciarRecursos();
    QFile hoja(QStringLiteral(":/estilos/%1.qss").arg(nombre));
    if (!hoja.open(QIODevice::ReadOnly)) return false;
    // If Fusion cannot be created, the current style stays, but the palette, font and sheet are
    // still applied.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QApplication::setPalette(PaletaCandy());
    // The program's font is Tahoma, 11 pixels high; DejaVu Sans stands in where it is missing.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPixelSize(11);
    QApplication::setFont(letra);
    qApp->setStyleSheet(QString::fromUtf8(hoja.readAll()));
    // Installed here as well as from SetHint, so skinned hints work even for controls whose hint
    // was set another way.
    ui::TscHint::Instalar();
    return true;
}

}  // namespace platform
