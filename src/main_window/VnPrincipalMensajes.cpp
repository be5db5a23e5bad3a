// TfVnPrincipal: the application-wide handlers. The exception handler (every error that no
// one caught: log line, error box, end without saving) and the message hook, an event filter
// on the application that sees every event of the program's windows: the memo lock while
// speaking, the clicks near a window's top-left corner on the caption bar, and files dropped
// on the main page.
#include "main_window/ReglasMensajes.h"
#include "main_window/VnPrincipal.h"

#include "app/ImportarDocumento.h"
#include "app/QeFunciones.h"
#include "app/Ventanas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

void TfVnPrincipal::aeEventosException(const QString& mensaje) {
    // 1. The error log; a log that cannot be written does not stop the message.
    AnadirRegistroError(CarpetaUsuario + NombrePrograma + QStringLiteral(".error.log"),
                        LineaRegistroError(QDateTime::currentDateTime(), mensaje));
    // 2.-4. The message between two dash rules.
    const QString texto = TextoMensajeError(FuenteReglaError(), TextoIdioma(QStringLiteral("DlgErrorMsg1")), mensaje,
                                            TextoIdioma(QStringLiteral("DlgErrorMsg2")));
    MensajeDlg(texto, mtError, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, this);
    // 5.-6. Nothing is saved on the way out.
    NoProcesarCerrado = true;
    QCoreApplication::quit();
    // 7. The operation that failed has already been abandoned by the application object.
}

void TfVnPrincipal::ArchivosSoltados(const QStringList& rutas) {
    const QStringList ok{TextoIdioma(QStringLiteral("DlgOK"))};
    if (rutas.size() > 1) {
        MensajeDlg(TextoIdioma(QStringLiteral("ImportTooManyFiles")), mtWarning, mbOK, ok, this);
        return;
    }
    if (rutas.isEmpty()) return;
    const QString& ruta = rutas.first();
    if (ExtensionImportable(ruta)) ImportarDocumento(ruta);
    else MensajeDlg(TextoIdioma(QStringLiteral("ImportIncompatibleFile")), mtWarning, mbOK, ok, this);
}

bool TfVnPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (!objeto->isWidgetType()) return false;
    // The three tests, in order; an event meets at most one of them.
    if (MensajeGanchoEdicion(objeto, evento)) return true;
    if (MensajeGanchoTitulo(objeto, evento)) return true;
    return MensajeGanchoArrastre(objeto, evento);
}

// The memo is locked while its cursor is crNo (speaking): left and right presses and left
// double clicks on it are swallowed, and with them the context menu a right click opens.
bool TfVnPrincipal::MensajeGanchoEdicion(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick && tipo != QEvent::ContextMenu)
        return false;
    if (!mTexto || ui::CursorDe(mTexto) != ui::TCursor::crNo) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (w != mTexto && !mTexto->isAncestorOf(w)) return false;
    if (tipo == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent*>(evento)->reason() == QContextMenuEvent::Mouse;
    const auto boton = static_cast<QMouseEvent*>(evento)->button();
    if (tipo == QEvent::MouseButtonPress) return boton == Qt::LeftButton || boton == Qt::RightButton;
    return boton == Qt::LeftButton;
}

// The caption strip of any of the program's windows (the caption bar stands for the frame):
// a double click near the top-left corner closes the window (a dialog ends as cancelled);
// right presses in the top 33 pixels and left presses in the 33-pixel corner are kept from
// the bar.
bool TfVnPrincipal::MensajeGanchoTitulo(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick) return false;
    auto* w = static_cast<QWidget*>(objeto);
    ui::TscStyledForm* barra = nullptr;
    for (QWidget* p = w; p && !barra; p = p->isWindow() ? nullptr : p->parentWidget())
        barra = qobject_cast<ui::TscStyledForm*>(p);
    if (!barra) return false;
    QWidget* ventana = barra->window();
    auto* raton = static_cast<QMouseEvent*>(evento);
    const QPoint p = raton->globalPosition().toPoint();
    const QRect marco = ventana->frameGeometry();
    if (tipo == QEvent::MouseButtonDblClick && raton->button() == Qt::LeftButton) {
        if (!EsEsquinaCerrar(p, marco)) return false;
        ventana->close();
        return true;
    }
    if (tipo == QEvent::MouseButtonPress && raton->button() == Qt::RightButton) return EsFranjaMenuDerecho(p, marco);
    if (tipo == QEvent::MouseButtonPress && raton->button() == Qt::LeftButton)
        return EsEsquinaMenuIzquierdo(p, marco);
    return false;
}

// Files dragged over the main page (or any control on it) while it accepts drops. The drop
// itself is handled once the drag has ended, so that the boxes it may show run outside it.
bool TfVnPrincipal::MensajeGanchoArrastre(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (!sctsPrincipal || (w != sctsPrincipal && !sctsPrincipal->isAncestorOf(w))) return false;
    auto* arrastre = static_cast<QDropEvent*>(evento);
    const QMimeData* datos = arrastre->mimeData();
    if (!datos || !datos->hasUrls()) return false;
    if (!sctsPrincipal->acceptDrops()) {
        arrastre->ignore();
        return true;
    }
    if (tipo != QEvent::Drop) {
        arrastre->acceptProposedAction();
        return true;
    }
    QStringList rutas;
    for (const QUrl& url : datos->urls()) rutas << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    arrastre->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, rutas] { ArchivosSoltados(rutas); }, Qt::QueuedConnection);
    return true;
}
