/*
 * Tests the spoken demonstration: TextoDemostracion puts thirteen "TextHelpN=" sentences into
 * fixed speech markup joined by CRLF. Wrapped in a root element, the result must parse as XML. The
 * tests also run the installed language files through speech preparation and check which file is
 * loaded. The voice's language file is used when it exists, otherwise the interface language's.
 * CargarDemostracion reads the globals CarpetaARC, IdiomaActual and VozSeleccionada, which the
 * last test saves and restores.
 */
#include "app/QeFunciones.h"
#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"
#include "speech/Demostracion.h"
#include "speech/HablaTexto.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString ARC = QStringLiteral(PARLOMIR_SOURCE_DIR "/data/ARC/");

// Gives sentence k the text "Hk", so each sentence can be picked out in the expected markup.
QStringList Frases() {
    QStringList l;
    for (int k = 1; k <= 13; ++k) l << QStringLiteral("TextHelp%1=H%1").arg(k);
    return l;
}

// The elements of well-formed markup, in document order, or an empty list with a failure.
QStringList Elementos(const QString& marcado) {
    QXmlStreamReader lector(marcado);
    QStringList nombres;
    while (!lector.atEnd())
        if (lector.readNext() == QXmlStreamReader::StartElement) nombres << lector.name().toString();
    // EXPECT, not ASSERT, so a parse error is reported while the names read before it are still
    // returned.
    EXPECT_FALSE(lector.hasError()) << lector.errorString().toStdString();
    return nombres;
}

void Escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    // An ASSERT in a void helper ends only the helper, so the calling test goes on after a failed
    // open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

}  // namespace

TEST(Demostracion, PiecesInOrder) {
    // Of the 47 pieces, those with Frase above 0 must number the sentences 1 to 13 in order,
    // leaving siguiente at 14.
    const auto& piezas = PiezasDemostracion();
    ASSERT_EQ(piezas.size(), 47);
    int siguiente = 1;
    for (const auto& p : piezas)
        if (p.Frase > 0) EXPECT_EQ(p.Frase, siguiente++);
    EXPECT_EQ(siguiente, 14);

    const QString crlf = QStringLiteral("\r\n");
    const QString esperado =
        "H1 <silence msec=\"100\"/>H2" + crlf + "<volume level=\"50\">H3</volume>" + crlf + crlf +
        "<rate absspeed=\"5\">H4</rate>" + crlf + "<rate absspeed=\"-5\">H5</rate>" + crlf + crlf +
        "<pitch absmiddle=\"10\">H6</pitch>" + crlf + "<pitch absmiddle=\"-10\">H7</pitch>" + crlf + crlf +
        "H8" + crlf + "<rate speed=\"-5\"><spell>ABCDEFG</spell></rate>." + crlf + crlf +
        "H9" + crlf + "<context id=\"date_H10\">H11</context>." + crlf + crlf +
        "H12" + crlf + "<context id=\"time\">13:57</context>." + crlf + crlf + "H13";
    const QString d = TextoDemostracion(Frases());
    EXPECT_EQ(d, esperado);
    // With the final line break the memo adds, nineteen lines.
    EXPECT_EQ((d + crlf).count(crlf), 19);
    EXPECT_EQ(Elementos("<r>" + d + "</r>"),
              (QStringList{"r", "silence", "volume", "rate", "rate", "pitch", "pitch", "rate", "spell", "context", "context"}));
}

// Sentences are used exactly as written, with "^" and "[SPC]" kept, and the key match ignores case
// ("texthelp3"). For a repeated key the first line wins. A missing sentence leaves its element
// empty, and an empty line list still gives all 11 elements.
TEST(Demostracion, SentencesAsTheyStandAndMissingKeys) {
    const QStringList lineas = {QStringLiteral("TextHelp1=Hola^mundo [SPC]"), QStringLiteral("texthelp3=bajo"),
                                QStringLiteral("TextHelp10=mdy"), QStringLiteral("TextHelp1=segunda")};
    const QString d = TextoDemostracion(lineas);
    EXPECT_TRUE(d.startsWith(QStringLiteral("Hola^mundo [SPC] <silence msec=\"100\"/>\r\n<volume level=\"50\">bajo</volume>")));
    EXPECT_TRUE(d.contains(QStringLiteral("<rate absspeed=\"5\"></rate>")));
    EXPECT_TRUE(d.contains(QStringLiteral("<context id=\"date_mdy\"></context>.")));
    EXPECT_TRUE(d.endsWith(QStringLiteral("</context>.\r\n\r\n")));
    EXPECT_EQ(Elementos("<r>" + TextoDemostracion({}) + "</r>").size(), 11);
}

TEST(Demostracion, InstalledLanguagesGiveSpeakableMarkup) {
    for (const char* idioma : {"EN", "ES", "CA"}) {
        // All three installed files must yield the 10 markup elements plus the root.
        const QString d = TextoDemostracion(platform::LeerLineas(ARC + "Lg" + idioma + ".ini"));
        EXPECT_EQ(Elementos("<r>" + d + "</r>").size(), 11) << idioma;
        // Spoken as the whole memo, the demonstration goes to the engine as it stands.
        const tTextoHabla h = PrepararTextoHabla(d + "\r\n", 0, 0, 100, 0, 0);
        EXPECT_TRUE(h.Cuerpo.Escapes.isEmpty()) << idioma;
        EXPECT_TRUE(MarcadoBienFormado(h.Texto)) << idioma;
    }
}

TEST(Demostracion, VoiceLanguageFileOrTheInterfaceLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString carpeta = dir.path() + "/";
    // The Spanish file starts with a UTF-8 byte order mark; the later "Hola <silence" check shows
    // it does not reach the sentence.
    Escribir(carpeta + "LgES.ini", "\xEF\xBB\xBFTextHelp1=Hola\r\n");
    Escribir(carpeta + "LgEN.ini", "TextHelp1=Hello\r\n");

    // Arguments are the folder, the voice's language and the interface language; an absent or
    // empty voice language falls back to the interface's file.
    EXPECT_EQ(ArchivoDemostracion(carpeta, "EN", "ES"), carpeta + "LgEN.ini");
    EXPECT_EQ(ArchivoDemostracion(carpeta, "FR", "ES"), carpeta + "LgES.ini");  // no French file
    EXPECT_EQ(ArchivoDemostracion(carpeta, "", "ES"), carpeta + "LgES.ini");    // no voice

    // Saves the globals that CargarDemostracion reads, so they can be restored at the end.
    const QString arcAntes = CarpetaARC, idiomaAntes = IdiomaActual;
    const tVozSeleccionada vozAntes = VozSeleccionada;
    CarpetaARC = carpeta;
    IdiomaActual = "ES";
    VozSeleccionada = {"Voice - English", "EN"};
    EXPECT_TRUE(CargarDemostracion().startsWith("Hello <silence"));
    VozSeleccionada = {"Voix - French", "FR"};
    EXPECT_TRUE(CargarDemostracion().startsWith("Hola <silence"));
    // Neither file there: an error before anything is changed.
    IdiomaActual = "DE";
    // Neither LgFR.ini nor LgDE.ini exists in the folder, so loading throws vcl::EFileError.
    EXPECT_THROW(CargarDemostracion(), vcl::EFileError);
    // Restoring the globals keeps later tests from seeing the temporary folder, which is removed
    // when dir goes out of scope.
    CarpetaARC = arcAntes;
    IdiomaActual = idiomaAntes;
    VozSeleccionada = vozAntes;
}
