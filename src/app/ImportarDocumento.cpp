#include "app/ImportarDocumento.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "main_window/VnPrincipal.h"
#include "platform/documents/ArchivoRegular.h"
#include "platform/documents/ConversionLibreOffice.h"
#include "platform/documents/DocumentoProcesador.h"
#include "platform/documents/DocumentoRTF.h"
#include "platform/text/TextoArchivo.h"
#include "platform/ui/Imagenes.h"
#include "platform/vcl/Componentes.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Holds off the user's input to every window of the program while it lives: clicks, keys,
// the wheel, drops and the window manager's close requests are dropped, while painting,
// timers and everything else go on. A box that comes up meanwhile (the error message of the
// exception handler) still takes its input, so that it can be answered.
class BloqueoEntrada : public QObject {
public:
    BloqueoEntrada() : modalPrevio_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
    ~BloqueoEntrada() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Input reaches a box first through its window, then its widgets.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != modalPrevio_) {
            if (objeto == modal->windowHandle()) return false;
            if (objeto->isWidgetType()) {
                auto* w = static_cast<QWidget*>(objeto);
                if (w == modal || modal->isAncestorOf(w)) return false;
            }
        }
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            evento->ignore();
            return true;
        case QEvent::Close:
            if (!evento->spontaneous()) return false;
            evento->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> modalPrevio_;
};

// Runs `lector` on a worker thread and returns its text, or raises what it raised. The GUI
// thread waits in a local event loop meanwhile, so that the window keeps painting.
QString LeerEnSegundoPlano(std::function<QString()> lector) {
    auto texto = std::make_shared<QString>();
    auto error = std::make_shared<std::exception_ptr>();
    std::unique_ptr<QThread> hilo(QThread::create([lector = std::move(lector), texto, error] {
        try {
            *texto = lector();
        } catch (...) {
            *error = std::current_exception();
        }
    }));
    {
        const BloqueoEntrada bloqueo;
        QEventLoop espera;
        QObject::connect(hilo.get(), &QThread::finished, &espera, &QEventLoop::quit, Qt::QueuedConnection);
        hilo->start();
        if (!hilo->isFinished()) espera.exec();
        // The loop also ends when the application is quitting; the reader is bounded in time.
        hilo->wait();
    }
    if (*error) std::rethrow_exception(*error);
    return *texto;
}

// Why an import failed, as the warning tells it.
enum class tMotivoFallo {
    Documento,   // a rich-text or plain-text file could not be read
    Procesador,  // a word-processor document could not be read
    Plazo,       // reading a word-processor document took too long
};

void AvisoImportacion(const QString& Archivo, tMotivoFallo motivo) {
    QString mensaje = ReemplazarMarcador(TextoIdioma(QStringLiteral("ImportError1")), QStringLiteral("[FILE]"), Archivo);
    switch (motivo) {
    case tMotivoFallo::Documento: mensaje += TextoIdioma(QStringLiteral("ImportError2")); break;
    case tMotivoFallo::Procesador:
        mensaje += TextoIdioma(QStringLiteral("ImportErrorDOC")) + TextoIdioma(QStringLiteral("ImportError2"));
        break;
    // Neither a missing LibreOffice nor a damaged file is to blame.
    case tMotivoFallo::Plazo: mensaje += TextoIdioma(QStringLiteral("ImportTooSlow")); break;
    }
    MensajeDlg(mensaje, mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, fVnPrincipal);
}

// The word-processor way: progress text and hourglass while the reader runs.
void ImportarProcesador(TfVnPrincipal* v, const QString& Archivo) {
    QGuiApplication::setOverrideCursor(ui::Cursor(ui::TCursor::crHourGlass));
    v->lTexto->hide();
    v->lTextoProceso->SetCaption(TextoIdioma(QStringLiteral("ImportProcess")));
    v->lTextoProceso->show();
    std::optional<tMotivoFallo> fallo;
    {
        const BloqueoEntrada bloqueo;
        vcl::ProcessMessages();
    }
    try {
        const QString texto = LeerEnSegundoPlano([Archivo] { return platform::LeerDocumentoProcesador(Archivo); });
        v->mTexto->SetText(texto);
    } catch (const platform::ETiempoAgotado&) {
        fallo = tMotivoFallo::Plazo;
    } catch (const std::exception&) {
        fallo = tMotivoFallo::Procesador;
    }
    // The progress state ends before the warning, which waits for the user.
    v->lTextoProceso->hide();
    v->lTexto->show();
    QGuiApplication::restoreOverrideCursor();
    if (fallo) AvisoImportacion(Archivo, *fallo);
}

}  // namespace

QString ExtensionDocumento(const QString& Archivo) {
    const int punto = Archivo.lastIndexOf(u'.');
    if (punto < 0 || punto < Archivo.lastIndexOf(u'/')) return QString();
    return Archivo.mid(punto).toUpper();
}

tFormaImportacion FormaImportacion(const QString& Archivo) {
    const QString extension = ExtensionDocumento(Archivo);
    if (extension.left(4) == QLatin1String(".DOC")) return tFormaImportacion::Procesador;
    if (extension == QLatin1String(".RTF")) return tFormaImportacion::TextoEnriquecido;
    return tFormaImportacion::TextoPlano;
}

QString FiltroImportacion() {
    return TextoIdioma(QStringLiteral("DlgTextFiles")) + QStringLiteral(" ( DOC / DOCX / RTF / TXT )|*.doc;*.docx;*.rtf;*.txt|") +
           TextoIdioma(QStringLiteral("DlgWordFiles")) + QStringLiteral(" ( DOC / DOCX )|*.doc;*.docx|") +
           TextoIdioma(QStringLiteral("DlgRichTextFiles")) + QStringLiteral(" ( RTF )|*.rtf|") +
           TextoIdioma(QStringLiteral("DlgPlainTextFiles")) + QStringLiteral(" ( TXT )|*.txt");
}

QString CarpetaDeArchivo(const QString& Archivo) {
    return Archivo.left(Archivo.lastIndexOf(u'/') + 1);
}

void ImportarDocumento(const QString& Archivo) {
    TfVnPrincipal* v = fVnPrincipal;
    if (!v) return;
    // The memo is not repainted until the import has ended, and is written once.
    v->mTexto->BeginUpdate();
    struct FinActualizacion {
        QPointer<vcl::TMemo> memo;
        ~FinActualizacion() {
            if (memo) memo->EndUpdate();
        }
    } fin{v->mTexto};

    switch (FormaImportacion(Archivo)) {
    case tFormaImportacion::Procesador:
        ImportarProcesador(v, Archivo);
        break;
    case tFormaImportacion::TextoEnriquecido:
        try {
            v->mTexto->SetText(platform::LeerDocumentoRTF(Archivo));
        } catch (const std::exception&) {
            AvisoImportacion(Archivo, tMotivoFallo::Documento);
        }
        break;
    case tFormaImportacion::TextoPlano:
        try {
            v->mTexto->SetText(platform::DecodificarTexto(platform::LeerArchivoRegular(Archivo)));
        } catch (const std::exception&) {
            AvisoImportacion(Archivo, tMotivoFallo::Documento);
        }
        break;
    }
}
