/*
 * Builds the program's modal message box and places windows on screen. MensajeDlg lays out the
 * icon, text and buttons, fixes the box's size, then centres it with CentrarVentana.
 * CentrarVentana shrinks a window that does not fit and passes the rectangles to CalcularCentrado,
 * which does the clamping. TamanoEnArea and CentradaEnPantalla do the same kind of arithmetic for
 * callers that pass sizes and rectangles directly.
 */
#include "app/Ventanas.h"

#include "app/QeFunciones.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

class TMensajeDlg : public QDialog {
public:
    TMensajeDlg(QWidget* propietario, int resultadoCancelar)
        : QDialog(propietario), resultadoCancelar_(resultadoCancelar) {}

protected:
    // Escape alone gives the box's own cancel result (Cancel, else No, else OK), not the mrCancel
    // that reject would give.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            done(resultadoCancelar_);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    // Closing the box any other way (its close button) gives Cancel.
    void reject() override { done(mrCancel); }

private:
    int resultadoCancelar_;
};

QString ClaveTitulo(TMsgDlgType tipo) {
    switch (tipo) {
    case mtWarning: return QStringLiteral("DlgWarning");
    case mtError: return QStringLiteral("DlgError");
    case mtInformation: return QStringLiteral("DlgInformation");
    case mtConfirmation: return QStringLiteral("DlgConfirmation");
    }
    return QString();
}

QStyle::StandardPixmap Icono(TMsgDlgType tipo) {
    switch (tipo) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

int MensajeDlg(const QString& mensaje, TMsgDlgType tipo, int botones, const QStringList& textos,
               QWidget* propietario) {
    struct Boton {
        int bit;
        int resultado;
    };
    static const Boton orden[] = {{mbYes, mrYes}, {mbNo, mrNo}, {mbOK, mrOk}, {mbCancel, mrCancel}};
    // This is Escape's result. For example, with Yes and No only it is mrNo (7), and with OK only
    // it is mrOk (1).
    const int cancelar = (botones & mbCancel) ? mrCancel : (botones & mbNo) ? mrNo : mrOk;
    // OK is the default when shown, else Yes. With neither shown (say No and Cancel), no button is
    // made default.
    const int defecto = (botones & mbOK) ? mrOk : mrYes;

    TMensajeDlg dlg(propietario, cancelar);
    dlg.setObjectName(QStringLiteral("MensajeDlg"));
    dlg.setWindowTitle(NombrePrograma + QStringLiteral("  .:.  ") + TextoIdioma(ClaveTitulo(tipo)));
    dlg.setModal(true);

    auto* icono = new QLabel;
    icono->setPixmap(dlg.style()->standardIcon(Icono(tipo)).pixmap(48, 48));
    icono->setAlignment(Qt::AlignTop);
    auto* texto = new QLabel(mensaje);
    texto->setObjectName(QStringLiteral("Message"));
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(false);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(icono);
    arriba->addSpacing(12);
    arriba->addWidget(texto, 1);

    auto* fila = new QHBoxLayout;
    fila->addStretch();
    int indiceTexto = 0;
    for (const Boton& b : orden) {
        if (!(botones & b.bit)) continue;
        // Captions are taken in button order. A missing entry in textos gives an empty caption.
        auto* boton = new QPushButton(textos.value(indiceTexto++));
        boton->setObjectName(QStringLiteral("Button%1").arg(b.resultado));
        boton->setProperty("ModalResult", b.resultado);
        boton->setMinimumWidth(88);
        const int resultado = b.resultado;
        QObject::connect(boton, &QPushButton::clicked, &dlg, [&dlg, resultado] { dlg.done(resultado); });
        if (resultado == defecto) {
            boton->setDefault(true);
            boton->setFocus();
        } else {
            // Non-default buttons must not turn default when focused, so Enter keeps going to the
            // default button.
            boton->setAutoDefault(false);
        }
        fila->addWidget(boton);
    }
    fila->addStretch();

    auto* raiz = new QVBoxLayout(&dlg);
    raiz->setContentsMargins(18, 18, 18, 14);
    raiz->addLayout(arriba);
    raiz->addSpacing(14);
    raiz->addLayout(fila);
    dlg.adjustSize();
    // The text does not wrap, so the width follows its longest line. The fixed size keeps the box
    // from being resized.
    dlg.setFixedSize(dlg.sizeHint());

    CentrarVentana(&dlg, propietario);
    QApplication::beep();
    return dlg.exec();
}

tPosicion CalcularCentrado(int ancho, int alto, bool conPropietario, int propLeft, int propTop, int propAncho,
                           int propAlto, int areaLeft, int areaTop, int areaRight, int areaBottom) {
    tPosicion p{};
    if (conPropietario) {
        p.Left = propLeft + (propAncho - ancho) / 2;
        p.Top = propTop + (propAlto - alto) / 2;
    } else {
        p.Left = ((areaRight - areaLeft) - ancho) / 2;
        p.Top = ((areaBottom - areaTop) - alto) / 2;
    }
    // The else keeps the left and top clamp when the window is wider or taller than the area less
    // 16. Example: area 0..1920, width 600, owner at left 1700 and 400 wide. 1700 + (400 - 600) /
    // 2 = 1600, which is above 1920 - 600 - 8 = 1312, so Left becomes 1312.
    if (p.Left < areaLeft + 8) p.Left = areaLeft + 8;
    else if (p.Left > areaRight - ancho - 8) p.Left = areaRight - ancho - 8;
    if (p.Top < areaTop + 8) p.Top = areaTop + 8;
    else if (p.Top > areaBottom - alto - 8) p.Top = areaBottom - alto - 8;
    return p;
}

namespace {

// The work area of the screen a window belongs to: its owner's, else the primary screen's.
QRect AreaDeTrabajo(QWidget* propietario) {
    QScreen* pantalla = propietario ? propietario->screen() : nullptr;
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 x 768 area at the origin is assumed.
    return pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void CentrarVentana(QWidget* ventana, QWidget* propietario) {
    const QRect area = AreaDeTrabajo(propietario);
    // At least 8 pixels inside the work area on every side: a larger window is made to fit.
    const QSize cabe = (area.size() - QSize(16, 16)).expandedTo(QSize(1, 1));
    // Example: a 1366 x 728 work area gives room for 1350 x 712, so a window 900 pixels tall is
    // cut down.
    if (ventana->width() > cabe.width() || ventana->height() > cabe.height()) {
        ventana->setMinimumSize(ventana->minimumSize().boundedTo(cabe));
        ventana->resize(TamanoEnArea(ventana->size(), ventana->minimumSize(), cabe));
    }
    QRect prop;
    if (propietario) prop = propietario->frameGeometry();
    // Right and bottom edges as the system gives them: one past the last pixel.
    const tPosicion p = CalcularCentrado(ventana->width(), ventana->height(), propietario != nullptr, prop.left(),
                                         prop.top(), prop.width(), prop.height(), area.left(), area.top(),
                                         area.left() + area.width(), area.top() + area.height());
    ventana->move(p.Left, p.Top);
}

QSize TamanoEnArea(const QSize& pedido, const QSize& minimo, const QSize& area) {
    // The minimum is capped by the area first, so it can never push the size past the area.
    // Example: pedido 800 x 900, minimo 700 x 800, area 1350 x 712. The minimum becomes 700 x 712,
    // the size stays 800 x 900, and the cap gives 800 x 712.
    return pedido.expandedTo(minimo.boundedTo(area)).boundedTo(area);
}

QRect CentradaEnPantalla(const QSize& tamano, const QRect& pantalla, const QRect& area) {
    QRect r(QPoint(pantalla.x() + (pantalla.width() - tamano.width()) / 2,
                   pantalla.y() + (pantalla.height() - tamano.height()) / 2),
            tamano);
    // The max is applied last, so a window wider than the area sticks to its left edge. The right
    // limit is left + width, one past the last pixel.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.left() + area.width() - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.top() + area.height() - r.height())));
    return r;
}

QWidget* ControlBajoCursor() {
    // Only widgets of this application are found; over anything else the result is null.
    return QApplication::widgetAt(QCursor::pos());
}
