/*
 * Prepares the main window for speaking tests. Audio goes to a null sink played faster than real
 * time, and the speech, export and dialog texts are appended both to each language file and to the
 * loaded texts. A test sound is copied into the data folder. The two state checks report every
 * main-page control that is out of place while speaking or idle. TearDown resets the selected
 * voice and the improved text, which outlive the window.
 */
#pragma once
// The main window for the speaking tests: the options environment, the texts of speaking,
// export and the demonstration, the test sound, and the voice on the null sink at high speed
// (so the engine's events come fast and nothing is heard).
#include "EntornoOpciones.h"
#include "app/Ventanas.h"
#include "platform/speech/SpVoice.h"
#include "platform/ui/Imagenes.h"
#include "support/Modal.h"
#include "support/Esperar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace prueba {

// Builds key=value lines of the messages speaking needs, with the demonstration text appended
// last; callers pass either a per-language sentence or an empty string.
inline QString TextosHabla(const QString& demostracion) {
    return QStringLiteral(
               "SpeechError=The text could not be read aloud.\nSpeechNoVoice=No voice is installed.\n"
               "SpeechNoAudio=Nothing is heard.\nVoiceNone=No voice\n"
               "ExportError=The sound file^[FILE]^could not be written.\nDlgAudioFiles=Sound files:\n"
               "DlgSaveReplace=The file^[FILE]^already exists.^Replace it?\nDlgOpen=Open\nDlgSave=Save\n"
               "DlgOpenFile=Open file\nDlgSaveFile=Save file\nDlgFile=File name:\nDlgFileTypes=File type:\n"
               "DlgFileWavFormat=WAV format:\nTextToSpeechHelpConfirm=Replace the text?\n") +
           demostracion;
}

class EntornoHabla : public EntornoOpciones {
protected:
    // `velocidad`: how many times faster than real time the null sink plays.
    void PrepararHabla(int velocidad = 20) {
        // The null sink and its speed are chosen through environment variables. They are set
        // first, so they are in place before the options are prepared.
        qputenv("PARLOMIR_AUDIO", "null");
        qputenv("PARLOMIR_AUDIO_SPEED", QByteArray::number(velocidad));
        PrepararOpciones();
        for (const char* codigo : {"EN", "ES", "CA"}) {
            const QString archivo = CarpetaARC + QStringLiteral("Lg%1.ini").arg(QLatin1String(codigo));
            QFile f(archivo);
            ASSERT_TRUE(f.open(QIODevice::Append));
            // The leading newline keeps the first appended key off the file's last existing line.
            // Each demonstration names its code, such as "Sentence of ES.", so a test can tell
            // which file was loaded.
            f.write(("\n" + TextosHabla(QStringLiteral("TextHelp1=Sentence of %1.\n").arg(QLatin1String(codigo))))
                        .toUtf8());
        }
        // The texts already loaded get the same keys, without a demonstration sentence.
        TextosIdioma->append(platform::DividirLineas(TextosHabla(QString())));
        QFile::copy(QStringLiteral(PARLOMIR_SOURCE_DIR "/data/ARC/WV.wav"), CarpetaARC + QStringLiteral("WV.wav"));
    }

    void TearDown() override {
        // Base teardown runs first; then the selected voice and the improved text are reset, so
        // the next test starts without them.
        EntornoOpciones::TearDown();
        VozSeleccionada = {};
        TextoMejorado.clear();
    }

    // The main page's controls as speaking and idle set them.
    static void EsperarEstadoHablando(TfVnPrincipal* v) {
        EXPECT_FALSE(v->sctsPrincipal->acceptDrops());
        EXPECT_FALSE(v->scbVoz->isEnabled());
        EXPECT_TRUE(v->scbAnterior->isVisible());
        EXPECT_TRUE(v->scbSiguiente->isVisible());
        EXPECT_FALSE(v->scbHablar->isVisible());
        EXPECT_TRUE(v->scbDetener->isEnabled());
        EXPECT_TRUE(v->scbPausar->isEnabled());
        for (QWidget* b : {v->scbGuardar, v->scbNuevo, v->scbImportar}) EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(ui::CursorDe(v->mTexto), ui::TCursor::crNo);
        EXPECT_FALSE(v->scbTextoAyuda->isEnabled());
        EXPECT_FALSE(v->scgpdVolumen->isEnabled());
        // While speaking, the dial's fill differs from the idle 0x91BCF7.
        EXPECT_EQ(v->scgpdVolumen->FillColor(), QColor(0xC0, 0xD9, 0xFA));
        EXPECT_FALSE(v->scgpsVelocidad->isEnabled());
        EXPECT_FALSE(v->scgpsTono->isEnabled());
    }

    static void EsperarEstadoReposo(TfVnPrincipal* v) {
        EXPECT_TRUE(v->sctsPrincipal->acceptDrops());
        EXPECT_TRUE(v->scbVoz->isEnabled());
        EXPECT_FALSE(v->scbAnterior->isVisible());
        EXPECT_FALSE(v->scbSiguiente->isVisible());
        // When idle, Previous and Next are hidden yet left enabled, so visibility and enabled
        // state are checked apart.
        EXPECT_TRUE(v->scbAnterior->isEnabled());
        EXPECT_TRUE(v->scbSiguiente->isEnabled());
        EXPECT_TRUE(v->scbHablar->isVisible());
        EXPECT_FALSE(v->scbDetener->isEnabled());
        EXPECT_FALSE(v->scbPausar->isEnabled());
        // Pause must not stay down once idle.
        EXPECT_FALSE(v->scbPausar->Down());
        for (QWidget* b : {v->scbGuardar, v->scbNuevo, v->scbImportar}) EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(ui::CursorDe(v->mTexto), ui::TCursor::crDefault);
        EXPECT_TRUE(v->scbTextoAyuda->isEnabled());
        EXPECT_TRUE(v->scgpdVolumen->isEnabled());
        EXPECT_EQ(v->scgpdVolumen->FillColor(), QColor(0x91, 0xBC, 0xF7));
        EXPECT_TRUE(v->scgpsVelocidad->isEnabled());
        EXPECT_TRUE(v->scgpsTono->isEnabled());
    }

    // True when the window is back in its idle state (Speak shown again).
    static bool EnReposo(TfVnPrincipal* v) { return v->scbHablar->isVisible() && !v->scbDetener->isEnabled(); }
};

}  // namespace prueba
