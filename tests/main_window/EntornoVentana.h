/*
 * Test fixture that builds temporary installed-data, user, shared and app-data folders, fills the
 * installed-data one with a language list, English language files and flag images, and resets the
 * program's globals to a start-up state. A test calls Preparar or PrepararIngles first, then Crear
 * to build the window, so the files and globals are in place before the window exists. TearDown
 * destroys the window before it frees the shared language list and clears the environment
 * variables.
 */
#pragma once
// A main window for tests: temporary installed-data and user folders with a small language
// list, language files and flags, the shared state set as start-up leaves it, and the window
// created and shown offscreen.
#include "app/QeFunciones.h"
#include "main_window/VnPrincipal.h"
#include "platform/text/TextoArchivo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace prueba {

// English texts of the keys the main window shows.
inline QString TextosIngles() {
    // Newline-separated key=value lines under a [Main] section; the same text becomes every
    // language file and, split into lines, the initial TextosIdioma.
    return QStringLiteral(
        "[Main]\n"
        "WindowConfig=Options\nWindowRate=Rate\nWindowAbout=About\nWindowMin=Minimise\nWindowMax=Maximise\n"
        "WindowRes=Restore\nWindowClose=Close\n"
        "TextToSpeechHelpHint=Speech markup example\nVoiceEngineHint=Choose a voice\n"
        "Speech=Speak\nSpeechHint=Read the text aloud\nSpeechPrior=Previous\nSpeechNext=Next\nSpeechStop=Stop\n"
        "SpeechPause=Pause\nExport=Export\nNew=New\nNewHint=Start a new text\nImport=Import\n"
        "TextToSpeech=Text to speak\nTextToSpeechHint=Type or paste the text here\n"
        "VoiceVolume=Volume\nVoiceVolumeHint=Volume^of the voice\nVoiceSpeed=Rate\nVoiceSpeedHint=Speaking rate\n"
        "VoicePitch=Pitch\nVoicePitchHint=Voice pitch\nVoiceOutputPower=Output level\n"
        "ConfigLang=Language\nConfigLangHint=Language of the program\nConfigCheckUpdate=Check for updates at start-up\n"
        "ConfigTextImprove=Improve the text before speaking\nConfigVoice=Remember the last voice\n"
        "ConfigWinSize=Remember the window size\nConfigOptions=Options\nConfigTextImp=Text improvement\n"
        "ConfigTextList=Replacements\nConfigTextNew=New\nConfigTextDelete=Delete\nConfigTextOriginal=Original text\n"
        "ConfigTextCaseSensitive=Match case\nConfigTextSubstitute=Replace with\n"
        "AboutVersion=Version\nAboutWebHint=Visit the web site\nAboutDonate=Make a donation\nConfigHide=Hide\n"
        "ConfigHideHint=Back to the text\nAboutHideHint=Back to the text\nConfigOK=Accept\nConfigUndo=Undo\n"
        "RateUsers=Users' rating\nRateUsersDownload=Downloading the ratings...\nRateRetry=Retry\n"
        "Rate=Rating\nRate0=No stars\nRate1=One star\nRate2=Two stars\nRate3=Three stars\nRate4=Four stars\n"
        "Rate5=Five stars\nRateNoVotes=No votes yet\nRateVote=vote\nRateVotes=votes\nRateCurrent=Your rating\n"
        "RateSend=Send\nRateHideHint=Back to the text\n"
        "EditUndo=Undo\nEditCut=Cut\nEditCopy=Copy\nEditPaste=Paste\nEditDelete=Delete\nEditSelAll=Select all\n"
        "EditSelFromUp=Select from the start\nEditSelUntilEnd=Select to the end\n"
        "DlgWarning=Warning\nDlgError=Error\nDlgInformation=Information\nDlgConfirmation=Confirmation\n"
        "DlgOK=OK\nDlgYes=Yes\nDlgNo=No\nDlgCancel=Cancel\n"
        "DlgErrorMsg1=Something went wrong:\nDlgErrorMsg2=The program will close now.\n"
        "ImportTooManyFiles=Drop one file only.\nImportIncompatibleFile=This kind of file cannot be imported.\n"
        "ImportError1=The file [FILE] could not be read.\nImportError2= Try another one.\n"
        "NewConfirm=Delete the whole text?\nConfigSave=Save the changed options?\n");
}

inline void EscribirArchivo(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    // Truncate makes a rewrite replace the old content entirely; a failed ASSERT here returns only
    // from this helper, so the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

inline void EscribirBandera(const QString& ruta, QColor color) {
    // Every flag is a 64 by 45 image of one solid colour, saved as PNG.
    QImage imagen(64, 45, QImage::Format_ARGB32);
    imagen.fill(color);
    ASSERT_TRUE(imagen.save(ruta, "PNG"));
}

class EntornoVentana : public ::testing::Test {
protected:
    // Folders with the English language file for every code of `lista` ("Name=CODE" lines) and
    // a flag for each code of `banderas`; LgALL.png always.
    void Preparar(const QString& lista, const QStringList& banderas, const QString& idiomaInicio) {
        // Each QTemporaryDir makes its folder when the fixture is constructed and removes it when
        // the fixture is destroyed.
        ASSERT_TRUE(arc_.isValid() && usuario_.isValid() && comun_.isValid() && appdata_.isValid());
        // The rating record goes to a temporary folder; requests go to a closed local port
        // unless a test points them at its own server.
        qputenv("PARLOMIR_APPDATA", appdata_.path().toUtf8());
        qputenv("PARLOMIR_SERVER", "http://127.0.0.1:1");
        // The trailing slash lets file names be appended directly, as in CarpetaARC + "LgAll.ini".
        CarpetaARC = arc_.path() + u'/';
        CarpetaUsuario = usuario_.path() + u'/';
        CarpetaComun = comun_.path() + u'/';
        NombrePrograma = QStringLiteral("Parlomir");
        VersionPrograma = QStringLiteral("1.0");
        EscribirArchivo(CarpetaARC + QStringLiteral("LgAll.ini"), lista);
        for (const QString& linea : lista.split(u'\n')) {
            // section(u'=', 1) keeps everything after the first '=': "English=EN" gives "EN", and
            // a line with no '=' gives an empty code and is skipped.
            const QString codigo = linea.section(u'=', 1);
            if (!codigo.isEmpty())
                EscribirArchivo(CarpetaARC + QStringLiteral("Lg") + codigo + QStringLiteral(".ini"), TextosIngles());
        }
        // Only the codes in `banderas` get a red flag, so a test can leave a listed language
        // without one.
        for (const QString& b : banderas) EscribirBandera(CarpetaARC + QStringLiteral("Lg") + b + QStringLiteral(".png"), Qt::red);
        EscribirBandera(CarpetaARC + QStringLiteral("LgALL.png"), Qt::gray);
        IdiomaActual = idiomaInicio;
        IdiomaCargado = false;
        // These globals are reset here because an earlier test in the same process may have
        // changed them.
        VentanaAncho = VentanaAlto = 0;
        // Deleting first frees a list left by an earlier Preparar; on nullptr the delete does
        // nothing.
        delete TextosIdioma;
        TextosIdioma = new QStringList(platform::DividirLineas(TextosIngles()));
    }

    // Three languages, each with a language file and a flag, starting in English.
    void PrepararIngles() { Preparar(QStringLiteral("English=EN\nEspañol=ES\nCatalà=CA"), {"EN", "ES", "CA"}, "EN"); }

    TfVnPrincipal* Crear(bool mostrar = true) {
        // Assigning a new window destroys any window an earlier Crear made.
        ventana_ = std::make_unique<TfVnPrincipal>();
        if (mostrar) {
            ventana_->show();
            // EXPECT rather than ASSERT, so the window pointer is still returned when exposure
            // times out.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
        }
        return ventana_.get();
    }

    QString Ini() const { return CarpetaUsuario + QStringLiteral("Config.ini"); }

    void TearDown() override {
        // The window goes first, so it is gone before the shared list it may use is freed.
        ventana_.reset();
        delete TextosIdioma;
        TextosIdioma = nullptr;
        qunsetenv("PARLOMIR_APPDATA");
        qunsetenv("PARLOMIR_SERVER");
    }

    QTemporaryDir arc_, usuario_, comun_, appdata_;
    // Declared after the folders, so even without TearDown the window would be destroyed before
    // the folders are removed.
    std::unique_ptr<TfVnPrincipal> ventana_;
};

}  // namespace prueba
