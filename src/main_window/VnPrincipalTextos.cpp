// TfVnPrincipal: the language texts of every control (CargarIdioma).
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "platform/text/TextoArchivo.h"
#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Hint.h"
#include "web/ValoracionTextos.h"

#include <QLocale>

namespace {

// Looks up the text of a key written as a Latin-1 C string, so the calls below can pass plain
// literals.
QString T(const char* clave) {
    return TextoIdioma(QString::fromLatin1(clave));
}

// Language texts can carry Windows line breaks; each CR LF pair becomes one LF, so a two-line text
// shows two lines on screen. The argument is a copy, so the caller's string is left as it was.
QString Pantalla(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return texto;
}

void Hint(QWidget* control, const char* clave) {
    ui::SetHint(control, Pantalla(T(clave)));
}

// A control that a label names is announced by the label's text, without its closing colon.
void Nombre(QWidget* control, const char* clave) {
    // Trimming comes before the chop, so a text such as "Volume: " loses its trailing blank first
    // and then its colon, giving "Volume".
    QString nombre = T(clave).trimmed();
    if (nombre.endsWith(u':')) nombre.chop(1);
    ui::SetNombreAccesible(control, nombre);
}

}  // namespace

// The first call keeps the texts loaded at start-up, because IdiomaCargado is still false. Later
// calls replace them with the lines of CarpetaARC + "Lg" + code + ".ini", for example "Lgen.ini"
// for code "en". The list is created on the first call only. Every control is then relabelled from
// the current list, so a language switch needs no restart.
void TfVnPrincipal::CargarIdioma(const QString& codigo) {
    // 1.-3. The texts: those loaded at start-up the first time, the language's file afterwards.
    if (!TextosIdioma) TextosIdioma = new QStringList;
    if (IdiomaCargado)
        *TextosIdioma = platform::LeerLineas(CarpetaARC + QStringLiteral("Lg") + codigo + QStringLiteral(".ini"));
    IdiomaCargado = true;

    // Caption bar: the buttons take the plain keys as hints.
    const char* botones[] = {nullptr, "WindowClose", "WindowMax", "WindowMin", "WindowAbout", "WindowRate",
                             "WindowConfig"};
    // Slot 0 is a placeholder, so botones[i] is the key of caption button i. The loop only touches
    // buttons 6 down to 1.
    for (int i = 6; i >= 1; --i) scsfVentana->SetButtonHint(i, Pantalla(T(botones[i])));

    // Main page.
    Hint(scbTextoAyuda, "TextToSpeechHelpHint");
    // Rewrites the voice button's hint, and the no-voice texts if they are present, in the new
    // language.
    TextosVoz();
    TextoControl(scbHablar, QStringLiteral("Speech"));
    TextoControl(scbAnterior, QStringLiteral("SpeechPrior"));
    TextoControl(scbSiguiente, QStringLiteral("SpeechNext"));
    TextoControl(scbDetener, QStringLiteral("SpeechStop"));
    TextoControl(scbPausar, QStringLiteral("SpeechPause"));
    TextoControl(scbGuardar, QStringLiteral("Export"));
    TextoControl(scbNuevo, QStringLiteral("New"));
    TextoControl(scbImportar, QStringLiteral("Import"));
    TextoEtiqueta(lTexto, mTexto, QStringLiteral("TextToSpeech"));
    // Built the same way as in scgpdVolumenChange, from the dial's current value: at 80 the label
    // is the VoiceVolume text, a blank and "80%".
    PonerCaption(lVolumen, T("VoiceVolume") + u' ' + QString::number(int(scgpdVolumen->Value())) + u'%');
    Hint(scgpdVolumen, "VoiceVolumeHint");
    // The change handlers are called only to rewrite the rate and pitch labels with the present
    // slider values in the new language.
    scgpsVelocidadChange();
    Hint(scgpsVelocidad, "VoiceSpeedHint");
    scgpsTonoChange();
    Hint(scgpsTono, "VoicePitchHint");
    PonerCaption(lPotencia, T("VoiceOutputPower"));
    Nombre(mTexto, "TextToSpeech");
    Nombre(scgpdVolumen, "VoiceVolume");
    Nombre(scgpsVelocidad, "VoiceSpeed");
    Nombre(scgpsTono, "VoicePitch");
    Nombre(scgpmVolumen, "VoiceOutputPower");

    // Options page.
    PonerCaption(lConfig, T("WindowConfig"));
    TextoEtiqueta(lIdioma, scgpcbIdioma, QStringLiteral("ConfigLang"));
    lIdioma->setBuddy(scgpcbIdioma);   // screen readers name a combo box by the label that points at it
    TextoControl(sccbActualiza, QStringLiteral("ConfigCheckUpdate"));
    TextoControl(sccbCorreccion, QStringLiteral("ConfigTextImprove"));
    TextoControl(sccbVoz, QStringLiteral("ConfigVoice"));
    TextoControl(sccbDimensiones, QStringLiteral("ConfigWinSize"));
    sctsConfigOpciones->SetCaption(Pantalla(T("ConfigOptions")));
    sctsConfigMejoraTexto->SetCaption(Pantalla(T("ConfigTextImp")));

    // Every replacement-list page, with its own entry count.
    for (int n = 1; n <= scpcConfigTexto->PageCount(); ++n) {
        const QString s = QString::number(n);
        auto* lista = Componente<ui::TscAdvancedListBox>(QStringLiteral("scalbConfigTexto") + s);
        // If no list box has that name, the count is 0. With 12 entries the caption is the
        // ConfigTextList text followed by " (12)".
        const int entradas = lista ? lista->Count() : 0;
        PonerCaption(Componente(QStringLiteral("lConfigTextoLista") + s),
                     T("ConfigTextList") + QStringLiteral(" (") + QString::number(entradas) + u')');
        TextoControl(Componente(QStringLiteral("scbConfigTextoCrear") + s), QStringLiteral("ConfigTextNew"));
        TextoControl(Componente(QStringLiteral("scbConfigTextoEliminar") + s), QStringLiteral("ConfigTextDelete"));
        TextoEtiqueta(Componente<QWidget>(QStringLiteral("lConfigTextoOriginal") + s),
                      Componente<QWidget>(QStringLiteral("scgpeConfigTextoOriginal") + s),
                      QStringLiteral("ConfigTextOriginal"));
        TextoControl(Componente(QStringLiteral("sccbConfigTextoMayMin") + s),
                     QStringLiteral("ConfigTextCaseSensitive"));
        TextoEtiqueta(Componente<QWidget>(QStringLiteral("lConfigTextoNueva") + s),
                      Componente<QWidget>(QStringLiteral("scgpeConfigTextoNueva") + s),
                      QStringLiteral("ConfigTextSubstitute"));
        Nombre(lista, "ConfigTextList");
        Nombre(Componente<QWidget>(QStringLiteral("scgpeConfigTextoOriginal") + s), "ConfigTextOriginal");
        Nombre(Componente<QWidget>(QStringLiteral("scgpeConfigTextoNueva") + s), "ConfigTextSubstitute");
    }

    // About page.
    PonerCaption(lAcercaDe, T("WindowAbout"));
    PonerCaption(lVersion, T("AboutVersion") + u' ' + VersionPrograma);
    Hint(sclWeb, "AboutWebHint");
    TextoControl(sclDonar, QStringLiteral("AboutDonate"));
    Nombre(sciDonar, "AboutDonate");
    PonerCaption(scbOcultarAcercaDe, T("ConfigHide"));
    Hint(scbOcultarAcercaDe, "AboutHideHint");

    // Buttons of the options page: the second one by the pending state.
    TextoControl(scbAceptar, QStringLiteral("ConfigOK"));
    // The key matches the pending state kept by ConfigModificada and ConfigSinCambios. A visible
    // Accept button means unsaved changes, so the label is Undo; otherwise it is Hide.
    TextoControl(scbDeshacer, scbAceptar->isVisible() ? QStringLiteral("ConfigUndo") : QStringLiteral("ConfigHide"));

    // Rating page.
    PonerCaption(lValora, T("WindowRate"));
    PonerCaption(scgplValorGeneral, T("RateUsers"));
    PonerCaption(sclValorGeneralMsg, T("RateUsersDownload"));
    TextoControl(scbValorReintentar, QStringLiteral("RateRetry"));
    // Both titles are rebuilt from the values already held (ValoracionMedia, MiValoracion), so
    // switching language fetches nothing from the server.
    PonerCaption(sclValorTitulo, TituloValoracion(ValoracionMedia));
    for (int k = 1; k <= 5; ++k) {
        // The arrays are indexed 1 to 5, and star k takes key "Rate" + k, from "Rate1" to "Rate5".
        // The same text names the clickable star for screen readers.
        PonerCaption(lValorVotosNombre[k], TextoIdioma(QStringLiteral("Rate%1").arg(k)));
        ui::SetNombreAccesible(sciMiEstrella[k], TextoIdioma(QStringLiteral("Rate%1").arg(k)));  // the star to click
    }
    PonerCaption(lValorVotosTotal, TextoTotalVotos(TotalVotos));
    PonerCaption(scgplValorUsuario, T("RateCurrent"));
    PonerCaption(sclMiValorTitulo, TituloValoracion(MiValoracion));
    TextoControl(scbValorEnviar, QStringLiteral("RateSend"));
    PonerCaption(scbOcultarValora, T("ConfigHide"));
    Hint(scbOcultarValora, "RateHideHint");

    // Edit menu.
    TextoControl(miEdicionDeshacer, QStringLiteral("EditUndo"));
    // The edit menu entries only take their captions here.
    TextoControl(miEdicionCortar, QStringLiteral("EditCut"));
    TextoControl(miEdicionCopiar, QStringLiteral("EditCopy"));
    TextoControl(miEdicionPegar, QStringLiteral("EditPaste"));
    TextoControl(miEdicionEliminar, QStringLiteral("EditDelete"));
    TextoControl(miEdicionSelTodo, QStringLiteral("EditSelAll"));
    TextoControl(miEdicionSelDesdeInicio, QStringLiteral("EditSelFromUp"));
    TextoControl(miEdicionSelHastaFin, QStringLiteral("EditSelUntilEnd"));
}
