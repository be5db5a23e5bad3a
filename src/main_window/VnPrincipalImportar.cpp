// TfVnPrincipal: the Import button. The file is chosen in the file dialog, whose size and
// last folder are kept in the settings, and loaded by ImportarDocumento.
#include "main_window/VnPrincipal.h"

#include "app/ImportarDocumento.h"
#include "app/QeFunciones.h"
#include "file_dialog/DlgExplorador.h"

void TfVnPrincipal::scbImportarClick() {
    AbrirConfig();
    const int ancho = Config->ReadInteger(SeccionConfig, QStringLiteral("ExplorerWidth"), 600);
    const int alto = Config->ReadInteger(SeccionConfig, QStringLiteral("ExplorerHeight"), 450);
    const QString carpeta = Config->ReadString(SeccionConfig, QStringLiteral("ExplorerTextFilePath"), QString());
    CerrarConfig();

    const tExploradorResultado r = DialogoArchivo(QStringLiteral("ABRIR"), QString(), FiltroImportacion(), carpeta,
                                                  ancho, alto, -1, false, this, pmEdicion);

    // The size is kept whatever the outcome; the folder only when a file was chosen.
    AbrirConfig();
    Config->WriteInteger(SeccionConfig, QStringLiteral("ExplorerWidth"), r.Ancho);
    Config->WriteInteger(SeccionConfig, QStringLiteral("ExplorerHeight"), r.Alto);
    if (r.Resultado == 1)
        Config->WriteString(SeccionConfig, QStringLiteral("ExplorerTextFilePath"), CarpetaDeArchivo(r.Archivo));
    CerrarConfig();

    if (r.Resultado == 1) ImportarDocumento(r.Archivo);
}
