#include "speech/HablaTexto.h"

#include "platform/speech/MarcadoSapi.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The memo text and selection the engine's word events are checked against.
struct Habla {
    QString memo;
    tTextoHabla h;
    Habla(QString texto, int selStart = 0, int selLength = 0, double vol = 100, double vel = 0, double tono = 0)
        : memo(std::move(texto)), h(PrepararTextoHabla(memo, selStart, selLength, vol, vel, tono)) {}

    // The word event the engine raises for the first `palabra` at or after `desde` in the
    // string given to Speak, mapped to the memo.
    tSeleccionMemo Palabra(const QString& palabra, int desde = 0) const {
        const int p = int(h.Texto.indexOf(palabra, h.LongitudEtiquetas + desde));
        EXPECT_GE(p, 0) << palabra.toStdString();
        return SeleccionPalabra(h, p, int(palabra.size()));
    }
    QString Seleccionado(tSeleccionMemo s) const { return memo.mid(s.Inicio, s.Longitud); }
};

}  // namespace

TEST(EtiquetasApertura, ValuesAreTruncatedTowardZero) {
    struct Caso {
        double vol, vel, tono;
        const char* esperado;
    } casos[] = {
        {100, 0, 0, R"(<volume level="100"><rate absspeed="0"><pitch absmiddle="0">)"},
        {37.8, -3, 10, R"(<volume level="37"><rate absspeed="-3"><pitch absmiddle="10">)"},
        {5, -10, -10, R"(<volume level="5"><rate absspeed="-10"><pitch absmiddle="-10">)"},
        {99.999, -0.7, 9.9, R"(<volume level="99"><rate absspeed="0"><pitch absmiddle="9">)"},
        {50.5, -2.5, -9.99, R"(<volume level="50"><rate absspeed="-2"><pitch absmiddle="-9">)"},
    };
    for (const auto& c : casos) EXPECT_EQ(EtiquetasApertura(c.vol, c.vel, c.tono), QString::fromUtf8(c.esperado));

    EXPECT_EQ(Habla(QStringLiteral("Hola")).h.LongitudEtiquetas, 60);
    EXPECT_EQ(Habla(QStringLiteral("Hola"), 0, 0, 5, -10, -10).h.LongitudEtiquetas, 62);
    EXPECT_EQ(Habla(QStringLiteral("Hola"), 0, 0, 37.8, -3, 10).h.LongitudEtiquetas, 61);
}

TEST(PrepararTextoHabla, WholeTextOrSelection) {
    const QString memo = QStringLiteral("Uno dos.") + CRLF + QStringLiteral("Tres cuatro.");
    Habla todo(memo);
    EXPECT_EQ(todo.h.InicioLectura, 0);
    EXPECT_EQ(todo.h.Texto, EtiquetasApertura(100, 0, 0) + memo + QStringLiteral("</pitch></rate></volume>"));
    EXPECT_TRUE(todo.h.Cuerpo.Escapes.isEmpty());

    Habla parte(memo, 10, 4);
    EXPECT_EQ(parte.h.InicioLectura, 10);
    EXPECT_EQ(parte.h.Texto, EtiquetasApertura(100, 0, 0) + QStringLiteral("Tres</pitch></rate></volume>"));
    EXPECT_EQ(parte.h.LongitudLeida, 4);
}

TEST(SeleccionPalabra, MapsEnginePositionsToTheMemo) {
    // Volume 100, rate 0, pitch 0: a word at 67 with length 5 selects memo 7..11.
    Habla ejemplo(QStringLiteral("Ahora, Texto que se lee."));
    EXPECT_EQ(SeleccionPalabra(ejemplo.h, 67, 5), (tSeleccionMemo{7, 5}));
    EXPECT_EQ(ejemplo.Seleccionado({7, 5}), QStringLiteral("Texto"));

    // A selection in the middle of the memo, after line breaks (two units each) and a
    // character outside the basic plane (two units).
    const QString memo = QStringLiteral("Primera línea") + CRLF + QStringLiteral("\U0001F600 segunda") + CRLF +
                         QStringLiteral("tercera \U0001F600 cuarta quinta") + CRLF + QStringLiteral("fin");
    const int inicio = int(memo.indexOf(QStringLiteral("segunda")));
    const int largo = int(memo.indexOf(QStringLiteral("quinta"))) + 6 - inicio;
    Habla sel(memo, inicio, largo, 37.8, -3, 0);
    for (const char* palabra : {"segunda", "tercera", "cuarta", "quinta"}) {
        const auto s = sel.Palabra(QString::fromUtf8(palabra));
        EXPECT_EQ(sel.Seleccionado(s), QString::fromUtf8(palabra));
        EXPECT_EQ(s.Inicio, memo.indexOf(QString::fromUtf8(palabra)));
    }
    // The whole text, a word after the surrogate pair and a line break.
    Habla todo(memo, 5, 0);
    const auto s = todo.Palabra(QStringLiteral("cuarta"));
    EXPECT_EQ(s, (tSeleccionMemo{int(memo.indexOf(QStringLiteral("cuarta"))), 6}));
}

TEST(SeleccionPalabra, StaysInsideTheSpokenText) {
    Habla sel(QStringLiteral("abc def ghi"), 4, 3);   // "def"
    EXPECT_EQ(SeleccionPalabra(sel.h, 0, 5), (tSeleccionMemo{4, 0}));      // inside the opening tags
    EXPECT_EQ(SeleccionPalabra(sel.h, 60 + 1, 50), (tSeleccionMemo{5, 2}));  // length past the end
    EXPECT_EQ(SeleccionPalabra(sel.h, 200, 3), (tSeleccionMemo{7, 0}));    // in the closing tags
}

TEST(MarcadoBienFormado, WhatTheEngineAccepts) {
    EXPECT_TRUE(MarcadoBienFormado(QStringLiteral("<a>x &amp; &#65; &#x41; &lt;<b/></a>")));
    EXPECT_FALSE(MarcadoBienFormado(QStringLiteral("<a>x & y</a>")));
    EXPECT_FALSE(MarcadoBienFormado(QStringLiteral("<a>&nbsp;</a>")));   // undeclared entity
    EXPECT_FALSE(MarcadoBienFormado(QStringLiteral("<a>\v</a>")));
    EXPECT_FALSE(MarcadoBienFormado(QStringLiteral("<a></a><a></a>")));
    EXPECT_FALSE(MarcadoBienFormado(QString()));
}

TEST(CuerpoHabla, MarkupInTheMemoGoesInAsItStands) {
    const QString memo = QStringLiteral("Hola <silence msec=\"100\"/> y <volume level=\"50\">bajo</volume> &amp; "
                                        "<!-- nota --> <spell>ABC</spell>.");
    Habla h(memo);
    EXPECT_TRUE(h.h.Cuerpo.Escapes.isEmpty());
    EXPECT_EQ(h.h.Cuerpo.Texto, memo);
    EXPECT_EQ(h.Seleccionado(h.Palabra(QStringLiteral("bajo"))), QStringLiteral("bajo"));
}

TEST(CuerpoHabla, StrayMarkupCharactersAreEscapedAndPositionsKept) {
    struct Caso {
        QString memo;
        QString cuerpo;
    } casos[] = {
        {QStringLiteral("Fish & chips"), QStringLiteral("Fish &amp; chips")},
        {QStringLiteral("si a < b y b > c"), QStringLiteral("si a &lt; b y b &gt; c")},
        {QStringLiteral("AT&T y &nbsp; y &#65; y &amp;"), QStringLiteral("AT&amp;T y &amp;nbsp; y &#65; y &amp;")},
        // Ordinary text next to a real tag: the tag is kept.
        {QStringLiteral("<volume level=\"50\">R&D</volume> <3"),
         QStringLiteral("<volume level=\"50\">R&amp;D</volume> &lt;3")},
        {QStringLiteral("]]> fin & co"), QStringLiteral("]]&gt; fin &amp; co")},
    };
    for (const auto& c : casos) {
        Habla h(c.memo);
        EXPECT_EQ(h.h.Cuerpo.Texto, c.cuerpo) << c.memo.toStdString();
        EXPECT_TRUE(MarcadoBienFormado(h.h.Texto)) << c.memo.toStdString();
        EXPECT_FALSE(platform::speech::ComprobarMarcado(h.h.Texto)) << c.memo.toStdString();
    }

    // Word positions after escapes land on the memo's words; a word holding an escaped
    // character keeps its memo length.
    const QString memo = QStringLiteral("\U0001F600 Tom & Jerry") + CRLF + QStringLiteral("AT&T < R&D > fin");
    Habla h(memo, 0, 0, 80, 4, -2);
    for (const char* palabra : {"Jerry", "fin"}) {
        const auto s = h.Palabra(QString::fromUtf8(palabra));
        EXPECT_EQ(h.Seleccionado(s), QString::fromUtf8(palabra));
    }
    EXPECT_EQ(h.Seleccionado(h.Palabra(QStringLiteral("AT&amp;T"))), QStringLiteral("AT&T"));
    EXPECT_EQ(h.Seleccionado(h.Palabra(QStringLiteral("R&amp;D"))), QStringLiteral("R&D"));
    // An event that starts or ends inside an escape covers the whole escaped character.
    const int amp = int(h.h.Texto.indexOf(QStringLiteral("&amp;")));
    EXPECT_EQ(h.Seleccionado(SeleccionPalabra(h.h, amp + 2, 1)), QStringLiteral("&"));
}

// What goes in as markup, what is spoken literally and what is refused, with where.
TEST(CuerpoHabla, MarkupLiteralTextOrRefusal) {
    struct Caso {
        QString memo;
        QString cuerpo;   // the body handed over
        int fallo;        // -1: spoken; otherwise the memo position of the fault
    };
    const Caso casos[] = {
        // Plain text with pieces that look like tags: spoken as it is written.
        {QStringLiteral("if x<y>z then"), QStringLiteral("if x&lt;y&gt;z then"), -1},
        {QStringLiteral("Use <br> for breaks"), QStringLiteral("Use &lt;br&gt; for breaks"), -1},
        {QStringLiteral("a <b>negrita</i> c"), QStringLiteral("a &lt;b&gt;negrita&lt;/i&gt; c"), -1},
        {QStringLiteral("x <?a x <![CDATA[ y"), QStringLiteral("x &lt;?a x &lt;![CDATA[ y"), -1},
        // HTML from a web page: well formed, so its tags are read (and ignored)...
        {QStringLiteral("<p>Hola <b>mundo</b> &amp; m\u00e1s</p>"), QStringLiteral("<p>Hola <b>mundo</b> &amp; m\u00e1s</p>"), -1},
        // ...and when it is not, it is spoken literally.
        {QStringLiteral("<p>Hola&nbsp;mundo<br></p>"), QStringLiteral("&lt;p&gt;Hola&amp;nbsp;mundo&lt;br&gt;&lt;/p&gt;"), -1},
        // Real speech markup goes in as it stands.
        {QStringLiteral("Hola <volume level=\"50\">bajo</volume> &#65;."), QStringLiteral("Hola <volume level=\"50\">bajo</volume> &#65;."), -1},
        // Broken speech markup is refused, at the memo position of its first fault.
        {QStringLiteral("<volume level=\"50\">sin cierre"), QStringLiteral("<volume level=\"50\">sin cierre"), 0},
        {QStringLiteral("</volume> fuera"), QStringLiteral("</volume> fuera"), 0},
        {QStringLiteral("Tom & Jerry\r\n<rate absspeed=\"2\">r\u00e1pido</pitch>"),
         QStringLiteral("Tom & Jerry\r\n<rate absspeed=\"2\">r\u00e1pido</pitch>"), 38},
        {QStringLiteral("a < b <Silence msec=\"5\">"), QStringLiteral("a < b <Silence msec=\"5\">"), 6},
    };
    for (const auto& c : casos) {
        Habla h(c.memo);
        EXPECT_EQ(h.h.Cuerpo.Texto, c.cuerpo) << c.memo.toStdString();
        EXPECT_EQ(h.h.Cuerpo.Fallo, c.fallo) << c.memo.toStdString();
        if (c.fallo < 0)
            EXPECT_FALSE(platform::speech::ComprobarMarcado(h.h.Texto)) << c.memo.toStdString();
    }

    // Spoken literally, a word still selects its own characters in the memo.
    Habla literal(QStringLiteral("Use <br> now"));
    EXPECT_EQ(literal.Seleccionado(literal.Palabra(QStringLiteral("now"))), QStringLiteral("now"));
    EXPECT_EQ(literal.Seleccionado(literal.Palabra(QStringLiteral("&lt;br&gt;"))), QStringLiteral("<br>"));

}

// Texts built to make a backtracking search slow are prepared like any other (the time is
// measured by the speech benchmarks).
TEST(CuerpoHabla, HostileTextsArePrepared) {
    for (const QString& trozo : {QStringLiteral("<?a x"), QStringLiteral("<![CDATA[x"), QStringLiteral("<!--"),
                                 QStringLiteral("<a b='"), QStringLiteral("&#"), QStringLiteral("<volume ")}) {
        const QString memo = trozo.repeated(20000);
        Habla h(memo);
        if (h.h.Cuerpo.Fallo < 0) {
            EXPECT_FALSE(platform::speech::ComprobarMarcado(h.h.Texto)) << trozo.toStdString();
        } else {
            EXPECT_TRUE(platform::speech::NombraEtiquetaConocida(memo));
        }
    }
}

TEST(CuerpoHabla, CharactersXmlForbidsBecomeBlanks) {
    // Control characters from imported documents (vertical tab, bell, form feed) and a lone
    // surrogate would make the whole text unreadable to the engine.
    const QString memo = QStringLiteral("uno\vdos\x07tres\fcuatro ") + QChar(0xD800) + QStringLiteral(" cinco\tseis");
    Habla h(memo);
    EXPECT_EQ(h.h.Cuerpo.Texto, QStringLiteral("uno dos tres cuatro   cinco\tseis"));
    EXPECT_TRUE(MarcadoBienFormado(h.h.Texto));
    EXPECT_EQ(h.Seleccionado(h.Palabra(QStringLiteral("cinco"))), QStringLiteral("cinco"));
}
