// Reading the speech API's markup: spoken text, positions back into the caller's string,
// prosody runs, malformed markup; and the string handed to espeak-ng with its position map.
#include "platform/speech/EntradaEspeak.h"
#include "platform/speech/MarcadoSapi.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace platform::speech;

namespace {

// The source text of the word found at spoken-text position i.
QString PalabraFuente(const TextoHablado& t, int i) {
    int inicio = 0, largo = 0;
    t.PalabraEn(i, inicio, largo);
    return t.fuente.mid(inicio, largo);
}

}  // namespace

TEST(MarcadoSapi, TagsAreRemovedAndEntitiesReadWithTheirSourcePositions) {
    const QString fuente = QStringLiteral("<volume level=\"50\">Tom &amp; Jerry &#233;t&#xE9; &#x1F600;!</volume>");
    const TextoHablado t = AnalizarMarcado(fuente, true);
    EXPECT_EQ(t.texto, QStringLiteral("Tom & Jerry \u00e9t\u00e9 ") + QString::fromUcs4(U"\U0001F600") + u'!');
    const int amp = static_cast<int>(t.texto.indexOf(u'&'));
    EXPECT_EQ(t.origen[amp], fuente.indexOf(u"&amp;"));
    EXPECT_EQ(t.origenFin[amp] - t.origen[amp], 5);
    EXPECT_EQ(PalabraFuente(t, amp), QStringLiteral("&amp;"));
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(t.texto.indexOf(u"Jerry")) + 2), QStringLiteral("Jerry"));
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(t.texto.indexOf(u"\u00e9t"))), QStringLiteral("&#233;t&#xE9;"));
    // An emoji beyond the basic plane: both halves come from the one reference.
    const int emoji = static_cast<int>(t.texto.indexOf(QString::fromUcs4(U"\U0001F600")));
    EXPECT_EQ(PalabraFuente(t, emoji + 1), QStringLiteral("&#x1F600;!"));
    ASSERT_EQ(t.tramos.size(), 1u);
    EXPECT_EQ(t.tramos[0].prosodia.volumen, 50);
}

TEST(MarcadoSapi, NestedProsodyMakesRuns) {
    struct Caso {
        const char* fuente;
        Prosodia esperada;   // of the run of the word "x"
        bool deletrear;
    };
    const Caso casos[] = {
        {"<volume level=\"37\"><rate absspeed=\"-3\"><pitch absmiddle=\"2\">x</pitch></rate></volume>", {37, -3, 2}, false},
        {"<rate absspeed=\"5\"><rate speed=\"-3\">x</rate></rate>", {100, 2, 0}, false},
        {"<rate absspeed=\"8\"><rate speed=\"5\">x</rate></rate>", {100, 10, 0}, false},
        {"<pitch absmiddle=\"-10\"><pitch middle=\"-4\">x</pitch></pitch>", {100, 0, -10}, false},
        {"<pitch middle=\"3\"><PITCH MIDDLE='3'>x</PITCH></pitch>", {100, 0, 6}, false},
        {"<volume level=\"250\">x</volume>", {100, 0, 0}, false},
        {"<rate absspeed=\"-5\"><spell>x</spell></rate>", {100, -5, 0}, true},
        {"<context id=\"date_dmy\"><volume level=\"20\"/>x</context>", {20, 0, 0}, false},
        {"<!-- note --><unknown a=\"1\">x</unknown>", {100, 0, 0}, false},
    };
    for (const Caso& c : casos) {
        const TextoHablado t = AnalizarMarcado(QString::fromUtf8(c.fuente), true);
        ASSERT_EQ(t.texto, QStringLiteral("x")) << c.fuente;
        ASSERT_EQ(t.tramos.size(), 1u) << c.fuente;
        EXPECT_EQ(t.tramos[0].prosodia, c.esperada) << c.fuente;
        EXPECT_EQ(t.tramos[0].deletrear, c.deletrear) << c.fuente;
    }
}

TEST(MarcadoSapi, SilenceAndTextOutsideTagsAreKept) {
    const TextoHablado t = AnalizarMarcado(
        QStringLiteral("<volume level=\"50\">One</volume> two <silence msec=\"100\"/>three"), true);
    EXPECT_EQ(t.texto, QStringLiteral("One two three"));
    ASSERT_EQ(t.tramos.size(), 4u);
    EXPECT_EQ(t.tramos[0].prosodia.volumen, 50);
    EXPECT_EQ(t.tramos[1].prosodia.volumen, 100);
    EXPECT_EQ(t.tramos[2].silencioMs, 100);
    EXPECT_EQ(t.tramos[2].inicio, t.texto.indexOf(u"three"));
    // After a pause the same prosody goes on in a new run.
    EXPECT_EQ(t.tramos[3].prosodia.volumen, 100);
    EXPECT_EQ(t.fuente.mid(t.origen[static_cast<size_t>(t.texto.indexOf(u"three"))], 5), QStringLiteral("three"));
}

TEST(MarcadoSapi, MalformedMarkupRaises) {
    const char* malos[] = {
        "<volume level=\"50\">x</rate>",
        "<volume level=\"50\">x",
        "<volume level=50>x</volume>",
        "<volume level=\"50\"",
        "<volume>Tom & Jerry</volume>",
        "<volume>&nbsp;</volume>",
        "<volume>a < b</volume>",
        "<>x",
        "x</volume>",
        "<volume level=\"5\"0\">x</volume>",
        "<!-- never closed",
    };
    for (const char* m : malos)
        EXPECT_THROW(AnalizarMarcado(QString::fromUtf8(m), true), vcl::Exception) << m;
    EXPECT_FALSE(PareceMarcado(QStringLiteral("Tom & Jerry <3")));
    EXPECT_TRUE(PareceMarcado(QStringLiteral("  <volume>")));
    EXPECT_EQ(AnalizarMarcado(QStringLiteral("Tom & Jerry <3"), false).texto, QStringLiteral("Tom & Jerry <3"));
}

TEST(MarcadoSapi, WordsAroundCrLfAccentsEuroAndEmoji) {
    const QString fuente = QStringLiteral("Caf\u00e9\r\ncuesta 5 \u20ac, ") + QString::fromUcs4(U"\U0001F600") +
                           QStringLiteral(" l'\u00e9t\u00e9.");
    const TextoHablado t = AnalizarMarcado(fuente, false);
    EXPECT_EQ(PalabraFuente(t, 2), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(PalabraFuente(t, 4), QStringLiteral("cuesta")) << "a line break moves on to the next word";
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(u'\u20ac'))), QStringLiteral("\u20ac,"));
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(QString::fromUcs4(U"\U0001F600")))).size(), 2);
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(u"\u00e9t\u00e9"))), QStringLiteral("l'\u00e9t\u00e9"));
}

TEST(MarcadoSapi, SentenceStarts) {
    const TextoHablado t = AnalizarMarcado(
        QStringLiteral("  First one. Second (really)! \"Third?\" Pi is 3.14 here\r\nstill third\r\n\r\nFourth"),
        false);
    QStringList comienzos;
    for (int i : t.InicioOraciones()) comienzos << t.texto.mid(i, 6);
    EXPECT_EQ(comienzos, (QStringList{"First ", "Second", "\"Third", "Pi is ", "Fourth"}));
}

TEST(EntradaEspeak, PositionsLeadBackToTheSpokenText) {
    const QString fuente = QStringLiteral("<volume level=\"80\">A &lt;b&gt; ") + QString::fromUcs4(U"\U0001F600") +
                           QStringLiteral(" \u20ac</volume><rate speed=\"5\"><spell>XY</spell></rate>");
    const TextoHablado t = AnalizarMarcado(fuente, true);
    const EntradaEspeak e = ConstruirEntrada(t);
    const std::u32string puntos = QString::fromUtf8(e.utf8).toStdU32String();
    ASSERT_EQ(puntos.size(), e.posicion.size());
    for (size_t i = 0; i < puntos.size(); ++i) {
        if (e.posicion[i] < 0) continue;
        // Every code point of text stands for the character it came from (escapes aside).
        const QChar c = t.texto.at(e.posicion[i]);
        if (!(c == u'<' || c == u'>' || c == u'&'))
            EXPECT_EQ(puntos[i], c.isHighSurrogate() ? QChar::surrogateToUcs4(c, t.texto.at(e.posicion[i] + 1))
                                                     : char32_t(c.unicode()));
    }
    EXPECT_EQ(e.base.volumen, 80);
    EXPECT_NE(e.utf8.find("<say-as interpret-as=\"characters\">XY</say-as>"), std::string::npos);
    EXPECT_NE(e.utf8.find("rate=\"173%\""), std::string::npos) << e.utf8;   // 303 wpm over 175
    EXPECT_NE(e.utf8.find("volume=\"100\""), std::string::npos) << e.utf8;
    // espeak-ng's 1-based positions.
    const int x = static_cast<int>(QString::fromUtf8(e.utf8).toStdU32String().find(U'X'));
    EXPECT_EQ(e.PosicionTexto(x + 1), t.texto.indexOf(u'X'));

    // Starting in the middle leaves the earlier text out.
    const EntradaEspeak resto = ConstruirEntrada(t, static_cast<int>(t.texto.indexOf(u'X')));
    EXPECT_EQ(resto.utf8.find("&lt;"), std::string::npos);
    EXPECT_EQ(resto.base.velocidad, 5);
}

TEST(EntradaEspeak, RateAndPitchScales) {
    EXPECT_EQ(PalabrasPorMinuto(0), 175);
    EXPECT_EQ(PalabrasPorMinuto(10), 525);
    EXPECT_EQ(PalabrasPorMinuto(-10), 80);   // 58 would be below espeak-ng's minimum
    EXPECT_EQ(PalabrasPorMinuto(5), 303);
    EXPECT_EQ(TonoEspeak(-10), 0);
    EXPECT_EQ(TonoEspeak(0), 50);
    EXPECT_EQ(TonoEspeak(10), 100);
}
