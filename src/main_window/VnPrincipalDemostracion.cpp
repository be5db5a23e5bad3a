// TfVnPrincipal: the speech-markup demonstration: the memo gets sentences of the voice
// language's file between fixed speech tags, ready to be spoken.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "speech/Demostracion.h"

void TfVnPrincipal::scbTextoAyudaClick() {
    // 1. A text of the user's is replaced only when the user agrees.
    if (mTexto->TextLength() > 0) {
        const int r = MensajeDlg(TextoIdioma(QStringLiteral("TextToSpeechHelpConfirm")), mtConfirmation, mbYes | mbNo,
                                 {TextoIdioma(QStringLiteral("DlgYes")), TextoIdioma(QStringLiteral("DlgNo"))}, this);
        if (r != mrYes) return;
    }
    // 3.-4. The text is made before the memo is touched, so a language file that cannot be
    //       read leaves the memo as it was.
    const QString d = CargarDemostracion();
    // 2., 5.-6. The memo holds the demonstration and one more line break; its change handler
    //           enables the commands that need text.
    mTexto->BeginUpdate();
    mTexto->SetText(d + QStringLiteral("\r\n"));
    mTexto->EndUpdate();
}
