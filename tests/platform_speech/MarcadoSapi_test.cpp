// Reading the speech API's markup: spoken text, positions back into the caller's string,
// prosody runs, malformed markup; and the string handed to espeak-ng with its position map.
#include "platform/speech/EntradaEspeak.h"
#include "platform/speech/LecturaHablada.h"
#include "platform/speech/MarcadoSapi.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace platform::speech;

namespace {

// The source text of the word found at spoken-text position i.
QString PalabraFuente(const TextoHablado& t, int i) {
    // PalabraEn gives the start and length in the source string, so the result includes any markup
    // or references that make up the word.
    int inicio = 0, largo = 0;
    t.PalabraEn(i, inicio, largo);
    return t.fuente.mid(inicio, largo);
}

}  // namespace

TEST(MarcadoSapi, TagsAreRemovedAndEntitiesReadWithTheirSourcePositions) {
    const QString fuente = QStringLiteral("<volume level=\"50\">Tom &amp; Jerry &#233;t&#xE9; &#x1F600;!</volume>");
    // The second argument true reads the string as markup; with false, as in later tests, the
    // string is taken as plain text.
    const TextoHablado t = AnalizarMarcado(fuente, true);
    EXPECT_EQ(t.texto, QStringLiteral("Tom & Jerry \u00e9t\u00e9 ") + QString::fromUcs4(U"\U0001F600") + u'!');
    const int amp = static_cast<int>(t.texto.indexOf(u'&'));
    EXPECT_EQ(t.Origen(amp), fuente.indexOf(u"&amp;"));
    // The one "&" in the text came from the 5 source characters of "&amp;".
    EXPECT_EQ(t.OrigenFin(amp) - t.Origen(amp), 5);
    EXPECT_EQ(PalabraFuente(t, amp), QStringLiteral("&amp;"));
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(t.texto.indexOf(u"Jerry")) + 2), QStringLiteral("Jerry"));
    // The word "été" spans two references and the literal t between them, so its source is all of
    // "&#233;t&#xE9;".
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(t.texto.indexOf(u"\u00e9t"))), QStringLiteral("&#233;t&#xE9;"));
    // An emoji beyond the basic plane: both halves come from the one reference.
    const int emoji = static_cast<int>(t.texto.indexOf(QString::fromUcs4(U"\U0001F600")));
    // emoji + 1 is the low surrogate. The "!" directly after the reference belongs to the same
    // word, so the source is the reference plus "!".
    EXPECT_EQ(PalabraFuente(t, emoji + 1), QStringLiteral("&#x1F600;!"));
    ASSERT_EQ(t.tramos.size(), 1u);
    // The whole text lies under one volume tag, so there is one run.
    EXPECT_EQ(t.tramos[0].prosodia.volumen, 50);
}

TEST(MarcadoSapi, NestedProsodyMakesRuns) {
    struct Caso {
        const char* fuente;
        Prosodia esperada;   // of the run of the word "x"
        bool deletrear;
    };
    // Prosodia lists volume, rate, pitch. Worked: absspeed 5 plus relative speed -3 gives 2; 8 + 5
    // = 13 is held at 10; absmiddle -10 with middle -4 stays at -10; middle 3 twice gives 6, with
    // any case in names and single or double quotes. An empty volume tag applies to the text after
    // it, spell keeps the rate and sets deletrear, and comments and unknown tags leave the
    // defaults.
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
    // Tags add nothing to the text; the spaces outside them are kept.
    EXPECT_EQ(t.texto, QStringLiteral("One two three"));
    // Runs: "One" at volume 50, " two " at the default, the 100 ms pause beginning where "three"
    // starts, then "three".
    ASSERT_EQ(t.tramos.size(), 4u);
    EXPECT_EQ(t.tramos[0].prosodia.volumen, 50);
    EXPECT_EQ(t.tramos[1].prosodia.volumen, 100);
    EXPECT_EQ(t.tramos[2].silencioMs, 100);
    EXPECT_EQ(t.tramos[2].inicio, t.texto.indexOf(u"three"));
    // After a pause the same prosody goes on in a new run.
    EXPECT_EQ(t.tramos[3].prosodia.volumen, 100);
    // Origen leads back past both tags to the "three" in the source.
    EXPECT_EQ(t.fuente.mid(t.Origen(static_cast<int>(t.texto.indexOf(u"three"))), 5), QStringLiteral("three"));
}

TEST(MarcadoSapi, MalformedMarkupRaises) {
    // In order: a wrong closing tag, a tag left open, an unquoted value, an unfinished tag, a bare
    // '&', an entity that is not accepted, a bare '<', an empty tag name, a stray closing tag, a
    // quote inside a value, and an unclosed comment.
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
    // A string counts as markup only when its first non-blank character is '<'. Read with false,
    // the text keeps its '&' and '<' as they are.
    EXPECT_FALSE(PareceMarcado(QStringLiteral("Tom & Jerry <3")));
    EXPECT_TRUE(PareceMarcado(QStringLiteral("  <volume>")));
    EXPECT_EQ(AnalizarMarcado(QStringLiteral("Tom & Jerry <3"), false).texto, QStringLiteral("Tom & Jerry <3"));
}

TEST(MarcadoSapi, WordsAroundCrLfAccentsEuroAndEmoji) {
    const QString fuente = QStringLiteral("Caf\u00e9\r\ncuesta 5 \u20ac, ") + QString::fromUcs4(U"\U0001F600") +
                           QStringLiteral(" l'\u00e9t\u00e9.");
    // With false, the text maps one to one onto the source, so source indexes can be passed as
    // text positions.
    const TextoHablado t = AnalizarMarcado(fuente, false);
    // Position 2 is inside "Café"; position 4 is the '\r' after it, and the word found there is
    // the next one.
    EXPECT_EQ(PalabraFuente(t, 2), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(PalabraFuente(t, 4), QStringLiteral("cuesta")) << "a line break moves on to the next word";
    // The euro sign and the comma after it make one word, as do "l'" and "été"; the emoji's word
    // is its two UTF-16 units.
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(u'\u20ac'))), QStringLiteral("\u20ac,"));
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(QString::fromUcs4(U"\U0001F600")))).size(), 2);
    EXPECT_EQ(PalabraFuente(t, static_cast<int>(fuente.indexOf(u"\u00e9t\u00e9"))), QStringLiteral("l'\u00e9t\u00e9"));
}

TEST(MarcadoSapi, SentenceStarts) {
    // Leading spaces are skipped. "!" and "?" end sentences even before a closing parenthesis or
    // quote, and the quote then starts the next sentence. "3.14" does not end one, and neither
    // does a single CRLF, but a blank line does.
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
    // e.posicion holds one entry per code point of utf8: the text index it came from, or a
    // negative value for code points that markup added.
    const EntradaEspeak e = ConstruirEntrada(t);
    const std::u32string puntos = QString::fromUtf8(e.utf8).toStdU32String();
    ASSERT_EQ(puntos.size(), e.posicion.size());
    for (size_t i = 0; i < puntos.size(); ++i) {
        if (e.posicion[i] < 0) continue;
        // Every code point of text stands for the character it came from (escapes aside).
        const QChar c = t.texto.at(e.posicion[i]);
        // '<', '>' and '&' in the text reach espeak-ng as escapes, so their code points differ
        // from the character.
        if (!(c == u'<' || c == u'>' || c == u'&'))
            EXPECT_EQ(puntos[i], c.isHighSurrogate() ? QChar::surrogateToUcs4(c, t.texto.at(e.posicion[i] + 1))
                                                     : char32_t(c.unicode()));
    }
    EXPECT_EQ(e.base.volumen, 80);
    EXPECT_NE(e.utf8.find("<say-as interpret-as=\"characters\">XY</say-as>"), std::string::npos);
    // speed 5 gives 303 wpm, and 303/175 rounds to 173%.
    EXPECT_NE(e.utf8.find("rate=\"173%\""), std::string::npos) << e.utf8;   // 303 wpm over 175
    // The text after </volume> goes back to volume 100, written inside the input, while base keeps
    // the opening 80.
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
    // Each 10 steps multiply the rate by three: 175, then 525 at 10, and 303 at 5 (about 175·√3).
    // At -10 that would be 58, so the result is held at 80.
    EXPECT_EQ(PalabrasPorMinuto(0), 175);
    EXPECT_EQ(PalabrasPorMinuto(10), 525);
    EXPECT_EQ(PalabrasPorMinuto(-10), 80);   // 58 would be below espeak-ng's minimum
    EXPECT_EQ(PalabrasPorMinuto(5), 303);
    // Pitch -10…10 maps onto 0…100, with 0 at 50.
    EXPECT_EQ(TonoEspeak(-10), 0);
    EXPECT_EQ(TonoEspeak(0), 50);
    EXPECT_EQ(TonoEspeak(10), 100);
}

TEST(MarcadoSapi, NumbersFarOutsideTheirRangeAreClamped) {
    struct Caso {
        const char* fuente;
        Prosodia esperada;
    };
    // Out-of-range numbers are held to the ends of each range: volume 0…100, rate and pitch
    // -10…10. nan gives volume 100, and a relative -1e10 on absspeed 2 still ends at -10.
    const Caso casos[] = {
        {"<volume level=\"1e10\">x</volume>", {100, 0, 0}},
        {"<volume level=\"-1e10\">x</volume>", {0, 0, 0}},
        {"<volume level=\"1e308\">x</volume>", {100, 0, 0}},
        {"<volume level=\"nan\">x</volume>", {100, 0, 0}},
        {"<rate absspeed=\"3e9\">x</rate>", {100, 10, 0}},
        {"<rate absspeed=\"2\"><rate speed=\"-1e10\">x</rate></rate>", {100, -10, 0}},
        {"<pitch absmiddle=\"-5e12\">x</pitch>", {100, 0, -10}},
        {"<pitch middle=\"1e10\">x</pitch>", {100, 0, 10}},
    };
    for (const Caso& c : casos) {
        const TextoHablado t = AnalizarMarcado(QString::fromUtf8(c.fuente), true);
        ASSERT_EQ(t.tramos.size(), 1u) << c.fuente;
        EXPECT_EQ(t.tramos[0].prosodia, c.esperada) << c.fuente;
    }
    const TextoHablado silencio = AnalizarMarcado(QStringLiteral("a<silence msec=\"1e12\"/>b"), true);
    ASSERT_EQ(silencio.tramos.size(), 3u);
    // A pause of 1e12 ms is cut to 60 000 ms; the run count of 3 is text, pause, text.
    EXPECT_EQ(silencio.tramos[1].silencioMs, 60'000);
}

TEST(MarcadoSapi, FaultsAreReportedWhereTheyAre) {
    struct Caso {
        const char* fuente;
        int posicion;
    };
    // A fault is reported at the '<' of the tag left open; for a wrong closing tag, at that tag:
    // "<rate><volume>x" is 15 characters, so "</rate>" starts at 15. A bare '&' is reported at its
    // own position (4), and an unclosed comment or processing instruction where it opens.
    const Caso casos[] = {
        {"ab <volume level=\"5\">never closed", 3},   // at the tag that is left open
        {"<rate><volume>x</rate></volume>", 15},
        {"Tom & Jerry", 4},
        {"<!-- never closed", 0},
        {"x <?pi never closed", 2},
    };
    for (const Caso& c : casos) {
        // An empty result means no fault; a fault carries posicion, and its Mensaje names the same
        // position.
        const auto fallo = ComprobarMarcado(QString::fromUtf8(c.fuente));
        ASSERT_TRUE(fallo) << c.fuente;
        EXPECT_EQ(fallo->posicion, c.posicion) << c.fuente;
        EXPECT_TRUE(fallo->Mensaje().contains(QStringLiteral("position %1").arg(c.posicion))) << c.fuente;
    }
    // Comments, processing instructions, CDATA holding "<&>" and numeric references are all
    // accepted.
    EXPECT_FALSE(ComprobarMarcado(QStringLiteral("<a><!-- c --><?p x?><![CDATA[<&>]]>&#65;</a>")));
}

TEST(MarcadoSapi, NamesOfTheUnderstoodTags) {
    // True wherever the string holds an opening, closing, empty or unfinished tag with an
    // understood name, in any case.
    for (const char* s : {"<volume level=\"5\">", "a </RATE> b", "<pitch/>", "<Silence msec=\"1\">", "<spell",
                          "x<context id=\"d\">"})
        EXPECT_TRUE(NombraEtiquetaConocida(QString::fromUtf8(s))) << s;
    // False for other names, names that only begin or extend an understood one, a name with no
    // '<', and a space after '<'.
    for (const char* s : {"if x<y>z then", "Use <br> for breaks", "<p>Hi</p>", "<volumen>", "<rates>", "volume",
                          "< volume>", "<spelling>"})
        EXPECT_FALSE(NombraEtiquetaConocida(QString::fromUtf8(s))) << s;
}

// Reading a piece at a time gives what reading at once gives, whatever the size of the pieces.
TEST(MarcadoSapi, ReadingInPiecesIsReadingAtOnce) {
    const QString fuentes[] = {
        QStringLiteral("<volume level=\"50\">Tom &amp; Jerry &#233;t&#xE9; &#x1F600;!</volume> two "
                       "<silence msec=\"100\"/>three <rate speed=\"3\"><spell>AB</spell> fin</rate><![CDATA[<x>]]>."),
        QStringLiteral("<pitch absmiddle=\"2\">") + QString(5000, u'a') + QStringLiteral(" b. c</pitch>"),
    };
    for (const QString& fuente : fuentes) {
        const TextoHablado entero = AnalizarMarcado(fuente, true);
        for (int pieza : {1, 3, 64}) {
            TextoHablado t;
            LectorMarcado lector(fuente, true);
            while (!lector.Terminado()) lector.Leer(t, pieza);
            ASSERT_EQ(t.texto, entero.texto) << pieza;
            ASSERT_EQ(t.tramos.size(), entero.tramos.size()) << pieza;
            for (size_t k = 0; k < t.tramos.size(); ++k) {
                EXPECT_EQ(t.tramos[k].inicio, entero.tramos[k].inicio);
                EXPECT_EQ(t.tramos[k].fin, entero.tramos[k].fin);
                EXPECT_EQ(t.tramos[k].prosodia, entero.tramos[k].prosodia);
                EXPECT_EQ(t.tramos[k].silencioMs, entero.tramos[k].silencioMs);
            }
            for (int i = 0; i < t.texto.size(); ++i) {
                ASSERT_EQ(t.Origen(i), entero.Origen(i)) << pieza << " " << i;
                ASSERT_EQ(t.OrigenFin(i), entero.OrigenFin(i)) << pieza << " " << i;
            }
        }
    }
}

TEST(LecturaHablada, PiecesEndAtSentencesAndSkipsFindThem) {
    QString cuerpo;
    for (int i = 0; i < 60; ++i) cuerpo += QStringLiteral("Sentence number %1 is here and it goes on for a while. ").arg(i);
    const QString fuente = QStringLiteral("<volume level=\"80\">") + cuerpo + QStringLiteral("</volume>");
    LecturaHablada lectura(fuente, true);
    const TextoHablado entero = AnalizarMarcado(fuente, true);
    const std::vector<int> oraciones = entero.InicioOraciones();
    QString dicho;
    int desde = 0, piezas = 0;
    // Siguiente returns nothing once the text is used up. Each piece must start where it was
    // asked, and end at a sentence start unless it ends the text; together the pieces make up the
    // whole text.
    while (auto p = lectura.Siguiente(desde)) {
        EXPECT_EQ(p->desde, desde);
        EXPECT_GT(p->hasta, desde);
        EXPECT_EQ(p->entrada.base.volumen, 80);
        if (p->hasta < entero.texto.size())
            EXPECT_TRUE(std::binary_search(oraciones.begin(), oraciones.end(), p->hasta)) << p->hasta;
        dicho += entero.texto.mid(p->desde, p->hasta - p->desde);
        desde = p->hasta;
        ++piezas;
    }
    EXPECT_EQ(dicho, entero.texto);
    EXPECT_GT(piezas, 5) << "a long text goes in pieces";

    // Skips read ahead as far as they need and land where sentences start.
    LecturaHablada otra(fuente, true);
    ASSERT_TRUE(otra.Siguiente(0));
    const int enLaTercera = oraciones[2] + 5;
    // From inside sentence 2 (counting from 0), 30 forward lands on sentence 32. Backward, only 2
    // are there, so -5 gives -2 at sentence 0. From sentence 58, only one more exists, so 5
    // forward gives 1 and fin.
    DestinoSalto d = otra.Saltar(enLaTercera, 30);
    EXPECT_EQ(d.saltadas, 30);
    EXPECT_FALSE(d.fin);
    EXPECT_EQ(d.desde, oraciones[32]);
    d = otra.Saltar(enLaTercera, -5);
    EXPECT_EQ(d.saltadas, -2);
    EXPECT_EQ(d.desde, oraciones[0]);
    d = otra.Saltar(oraciones[58], 5);
    EXPECT_TRUE(d.fin);
    EXPECT_EQ(d.saltadas, 1);
    int inicio = 0, largo = 0;
    // The word is found in the source, past the tags, even though that sentence lies far past the
    // pieces read so far.
    otra.PalabraEn(oraciones[40] + 1, inicio, largo);
    EXPECT_EQ(fuente.mid(inicio, largo), QStringLiteral("Sentence"));
}

TEST(LecturaHablada, ATextWithoutSentenceEndsIsCutAtWhiteSpace) {
    QString cuerpo;
    // 3000 "word " make 15 000 characters with no sentence end, so every cut must fall just after
    // a space and within PiezaMaxima.
    for (int i = 0; i < 3000; ++i) cuerpo += QStringLiteral("word ");
    LecturaHablada lectura(cuerpo, false);
    int desde = 0;
    while (auto p = lectura.Siguiente(desde)) {
        EXPECT_LE(p->hasta - p->desde, PiezaMaxima);
        if (p->hasta < cuerpo.size()) EXPECT_EQ(cuerpo.at(p->hasta - 1), u' ');
        desde = p->hasta;
    }
    EXPECT_EQ(desde, cuerpo.size());
}

TEST(EntradaEspeak, APieceHoldsItsTextAndThePauseAtItsEnd) {
    const TextoHablado t = AnalizarMarcado(
        QStringLiteral("<volume level=\"50\">One two.</volume><silence msec=\"300\"/> Three <rate absspeed=\"4\">four</rate>"),
        true);
    const int tres = static_cast<int>(t.texto.indexOf(u"Three"));
    // tres - 1 is the space before "Three", and corte the space after it; the three pieces cover
    // the text with no gap.
    const int corte = static_cast<int>(t.texto.indexOf(u' ', tres));
    const EntradaEspeak primera = ConstruirEntrada(t, 0, tres - 1);
    EXPECT_NE(primera.utf8.find("One two."), std::string::npos);
    // The pause between "One two." and "Three" belongs to the first piece.
    EXPECT_NE(primera.utf8.find("<break time=\"300ms\"/>"), std::string::npos) << primera.utf8;
    const EntradaEspeak segunda = ConstruirEntrada(t, tres - 1, corte);
    EXPECT_EQ(segunda.utf8.find("break"), std::string::npos) << "the pause is spoken once";
    EXPECT_EQ(segunda.utf8.find("four"), std::string::npos);
    EXPECT_NE(segunda.utf8.find("Three"), std::string::npos);
    // The second piece lies outside the volume tag, so its base volume is 100.
    EXPECT_EQ(segunda.base.volumen, 100);
    const EntradaEspeak tercera = ConstruirEntrada(t, corte);
    // The third piece starts at the space before "four", outside the rate tag, so its base rate is
    // 0 and absspeed 4 is applied within it.
    EXPECT_EQ(tercera.base.velocidad, 0);
    EXPECT_NE(tercera.utf8.find("four"), std::string::npos);
}
