// TfVnPrincipal: WAV export. The memo's whole text, spoken by the chosen voice with the dial's
// volume and the sliders' relative rate and pitch, written into a sound file chosen in the
// file dialog. A file that cannot be written is reported and the program goes on.
#include "main_window/CursorEspera.h"
#include "main_window/VnPrincipal.h"

#include "app/MotivoFallo.h"
#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "file_dialog/DlgExplorador.h"
#include "platform/speech/SpFileStream.h"
#include "platform/vcl/Excepciones.h"
#include "speech/HablaTexto.h"
#include "speech/Voces.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The format box's default: 22,050 Hz, 16 bits.
constexpr int FormatoPredeterminado = 9;

bool FormatoValido(int indice) {
    return indice >= 0 && indice <= 17;
}

QString T(const char* clave) {
    return TextoIdioma(QString::fromLatin1(clave));
}

// The folder of a file path, up to and including its last "/".
QString CarpetaDe(const QString& archivo) {
    return archivo.left(archivo.lastIndexOf(u'/') + 1);
}

}  // namespace

QString TfVnPrincipal::MarcadoExportar() const {
    const QString q = QStringLiteral("\"");
    const QString apertura = QStringLiteral("<volume level=") + q + QString::number(ValorEntero(scgpdVolumen->Value())) +
                             q + QStringLiteral("><rate speed=") + q +
                             QString::number(ValorEntero(scgpsVelocidad->Value())) + q +
                             QStringLiteral("><pitch middle=") + q + QString::number(ValorEntero(scgpsTono->Value())) +
                             q + u'>';
    // Ordinary "&" or "<" in the text are escaped as for speaking; speech tags stay tags.
    return apertura + CuerpoHabla(mTexto->Text()).Texto + EtiquetasCierre;
}

void TfVnPrincipal::scbGuardarClick() {
    if (!HayVozElegida(VozSeleccionada)) {
        MensajeDlg(T("SpeechNoVoice"), mtWarning, mbOK, {T("DlgOK")}, this);
        return;
    }
    // 1. The dialog's size, the format and the folder of the last export.
    AbrirConfig();
    const int ancho = Config->ReadInteger(SeccionConfig, QStringLiteral("ExplorerWidth"), 600);
    const int alto = Config->ReadInteger(SeccionConfig, QStringLiteral("ExplorerHeight"), 450);
    const int formato = Config->ReadInteger(SeccionConfig, QStringLiteral("WavFormat"), FormatoPredeterminado);
    const QString carpeta = Config->ReadString(SeccionConfig, QStringLiteral("ExplorerAudioFilePath"), QString());
    CerrarConfig();

    // 2. The file and its format.
    const tExploradorResultado r =
        DialogoArchivo(QStringLiteral("GUARDAR"), QString(), T("DlgAudioFiles") + QStringLiteral(" WAV|*.wav"), carpeta,
                       ancho, alto, formato, true, this, pmEdicion);
    // A format outside the box (a stored value the box does not hold, and none picked) is
    // the default one, and is stored as such so that the box shows it next time.
    const int indice = FormatoValido(r.Formato) ? r.Formato : FormatoPredeterminado;

    // 3. Stored before anything is written, also when the user then declines to replace a file.
    AbrirConfig();
    try {
        Config->WriteInteger(SeccionConfig, QStringLiteral("ExplorerWidth"), r.Ancho);
        Config->WriteInteger(SeccionConfig, QStringLiteral("ExplorerHeight"), r.Alto);
        if (r.Resultado == mrOk) {
            Config->WriteInteger(SeccionConfig, QStringLiteral("WavFormat"), indice);
            Config->WriteString(SeccionConfig, QStringLiteral("ExplorerAudioFilePath"), CarpetaDe(r.Archivo));
        }
    } catch (...) {
        CerrarConfig();
        throw;
    }
    CerrarConfig();

    // 4. Cancelled.
    if (r.Resultado != mrOk) return;
    // 5. An existing file is replaced only when the user agrees.
    if (QFileInfo::exists(r.Archivo)) {
        const QString pregunta = ReemplazarMarcador(T("DlgSaveReplace"), QStringLiteral("[FILE]"), r.Archivo);
        if (MensajeDlg(pregunta, mtConfirmation, mbYes | mbNo, {T("DlgYes"), T("DlgNo")}, this) != mrYes) return;
    }

    // 6.-10. The voice speaks into the file, synchronously; the window waits meanwhile.
    bool fallido = false;
    QString motivo;   // the system's reason in the interface language, when there is one
    {
        CursorEspera espera;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);   // the cursor shows
        platform::SpFileStream flujo;
        flujo.Format.Type = 4 + 2 * indice;
        try {
            flujo.Open(r.Archivo, platform::SSFMCreateForWrite, true);
            spvVoz->SetAudioOutputStream(&flujo);
            spvVoz->Speak(MarcadoExportar(), 0);
            spvVoz->SetAudioOutputStream(nullptr);
            flujo.Close();
        } catch (const vcl::Exception& e) {
            fallido = true;
            motivo = TextoMotivo(e);
        } catch (const std::exception&) {
            fallido = true;
        }
        // Speaking relies on the device output, whatever happened; an unfinished file is
        // thrown away with the stream and an existing one stays as it was.
        spvVoz->SetAudioOutputStream(nullptr);
    }
    if (fallido) {
        QString aviso = ReemplazarMarcador(T("ExportError"), QStringLiteral("[FILE]"), r.Archivo);
        if (!motivo.isEmpty()) aviso += QStringLiteral("\r\n\r\n") + motivo;
        MensajeDlg(aviso, mtWarning, mbOK, {T("DlgOK")}, this);
    }
}
