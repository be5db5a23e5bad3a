/*
 * Tests the word-list text improvement: the separator set, whole-word search from a one-based
 * start, in-place replacement, moving the selection, the choice of whether to improve at all, and
 * the full run. The helper Mejorar runs the fast MejorarTexto and the plain MejorarTextoLiteral on
 * the same input and checks that text, selection and replacement count agree. Every case that goes
 * through Mejorar therefore also compares the two runs. The random tests pass tiny block sizes to
 * the fast run, so occurrences straddle block edges, and then demand the plain run's exact result.
 */
#include "speech/MejoraTexto.h"
#include "speech/MejoraTextoLiteral.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

// Readable strings in failure messages.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The third field, MayMin, defaults to false, which the cases below show means letter case is
// ignored when matching: "Sr" with false replaces "SR", "Sr" and "sr".
tEntradaLista E(const QString& o, const QString& r, bool m = false) {
    return tEntradaLista{o, r, m};
}

std::string S(const QString& s) {
    return s.toStdString();
}

// Flattens a list for failure messages, for example E("km", "K", true) gives "[km=K,1] ".
std::string S(const QList<tEntradaLista>& lista) {
    std::string r;
    for (const auto& e : lista) r += "[" + S(e.Original) + "=" + S(e.Reemplazo) + (e.MayMin ? ",1] " : ",0] ");
    return r;
}

// Runs the fast and the plain improvement and checks that they agree.
tResultadoMejora Mejorar(const QString& texto, int inicio, int longitud, const QList<tEntradaLista>& lista) {
    const tResultadoMejora rapido = MejorarTexto(texto, inicio, longitud, lista);
    const tResultadoMejora literal = MejorarTextoLiteral(texto, inicio, longitud, lista);
    EXPECT_EQ(rapido.Texto, literal.Texto) << S(texto);
    EXPECT_EQ(rapido.Seleccion, literal.Seleccion) << S(texto);
    EXPECT_EQ(rapido.Reemplazos, literal.Reemplazos) << S(texto);
    // Returns the fast result so the caller's own checks test it, after the three comparisons
    // above; they are EXPECTs, so a mismatch is reported and the test goes on.
    return rapido;
}

}  // namespace

// Checks each side of the separator set's edges: 32 and 33 are in but 31 is not, the digits 48 and
// 57 are in but 65 and 90 are not, 248 is in but 255 and 256 are not.
TEST(EsSeparador, ExactSetAtItsEdges) {
    const char16_t si[] = {10, 13, 32, 33, 34, 48, 57, 61, 63, 64, 91, 92, 95, 96, 123, 126, 168, 173, 248};
    const char16_t no[] = {0, 9, 11, 12, 31, 65, 90, 97, 122, 127, 160, 161, 191, 209, 216, 241, 255, 256, 0x2019, 0x3000};
    for (char16_t u : si) EXPECT_TRUE(EsSeparador(QChar(u))) << int(u);
    for (char16_t u : no) EXPECT_FALSE(EsSeparador(QChar(u))) << int(u);
}

// Encontrado reports that an occurrence exists even when a neighbour is a letter, as in "Akm".
// Valida says whether it is bounded by separators or the text's ends. Posicion is zero-based and
// is -1 when nothing is found.
TEST(BuscarPalabra, WordBoundTests) {
    const struct {
        const char* texto;
        const char* original;
        bool mayMin;
        bool encontrado, valida;
        int posicion;
    } casos[] = {
        {"3km", "km", true, true, true, 1},         // digits are separators
        {"Akm", "km", true, true, false, 1},        // a letter before
        {"kmA", "km", true, true, false, 0},        // a letter after
        {"km", "km", true, true, true, 0},          // the whole text
        {"x km", "km", true, true, true, 2},        // ends the text
        {"etc.x", "etc.", true, true, true, 0},     // ends with a separator of its own
        {"\tkm", "km", true, true, false, 1},       // the tab is no separator
        {"\xCE\xA9km", "km", true, true, false, 1}, // nor a letter above 255
        {"km\xC3\xB1", "km", true, true, false, 0}, // followed by U+00F1
        {"km\xC3\xB8", "km", true, true, true, 0},  // followed by U+00F8, a separator
        {"\xC2\xA0km", "km", true, true, false, 1}, // no-break space
        {"a\r\nkm\r\n", "km", true, true, true, 3},
        {"SR. Luis", "Sr", false, true, true, 0},   // letter case ignored
        {"SR. Luis", "Sr", true, false, false, -1}, // letter case counts
        {"abc", "", false, false, false, -1},       // an empty text is never found
        {"abc", "x", false, false, false, -1},
    };
    for (const auto& c : casos) {
        // A start of 1 means the search begins at the first character.
        const tResultadoBusqueda r =
            BuscarPalabra(QString::fromUtf8(c.texto), 1, QString::fromUtf8(c.original), c.mayMin);
        EXPECT_EQ(r.Encontrado, c.encontrado) << c.texto << " / " << c.original;
        EXPECT_EQ(r.Valida, c.valida) << c.texto << " / " << c.original;
        EXPECT_EQ(r.Posicion, c.posicion) << c.texto << " / " << c.original;
    }
}

// On "km km" a start of 2 begins at index 1 and skips the first "km", so the match is at 3. A
// start of 4 begins at index 3 and still finds it. A start of 5 leaves only "m", and 7 is past the
// end, so neither finds anything.
TEST(BuscarPalabra, DesdeIsOneBasedAndBoundedByTheText) {
    const QString t = QStringLiteral("km km");
    EXPECT_EQ(BuscarPalabra(t, 1, QStringLiteral("km"), true).Posicion, 0);
    EXPECT_EQ(BuscarPalabra(t, 2, QStringLiteral("km"), true).Posicion, 3);
    EXPECT_EQ(BuscarPalabra(t, 4, QStringLiteral("km"), true).Posicion, 3);
    EXPECT_FALSE(BuscarPalabra(t, 5, QStringLiteral("km"), true).Encontrado);
    EXPECT_FALSE(BuscarPalabra(t, 7, QStringLiteral("km"), true).Encontrado);
}

// Only the old text's length is used, not its content: "xy" at 0 in "abc" removes two characters
// and leaves "c". At 2 only one character remains, giving "abZ".
TEST(ReemplazarEn, PutsTheNewTextInPlaceOfTheOldLength) {
    EXPECT_EQ(ReemplazarEn(QStringLiteral("a km b"), QStringLiteral("km"), QStringLiteral("kilometres"), 2),
              QStringLiteral("a kilometres b"));
    EXPECT_EQ(ReemplazarEn(QStringLiteral("abc"), QStringLiteral("xy"), QString(), 0), QStringLiteral("c"));
    EXPECT_EQ(ReemplazarEn(QStringLiteral("abc"), QStringLiteral("xy"), QStringLiteral("Z"), 2), QStringLiteral("abZ"));
}

// Each case replaces n characters at p with nuevo characters. For {10,5}, p=8, n=3, nuevo=5 the
// replaced span covers the start, so the selection starts at 8. Its old end, 15, moves by 5-3 to
// 17, giving a length of 9.
TEST(MoverSeleccion, TableOfCases) {
    const struct {
        tSeleccion antes;
        int p, n, nuevo;
        tSeleccion despues;
    } casos[] = {
        {{10, 5}, 2, 3, 5, {12, 5}},   // before the selection
        {{10, 5}, 8, 3, 5, {8, 9}},    // covers its start
        {{10, 5}, 12, 3, 5, {10, 7}},  // inside it
        {{10, 5}, 15, 3, 5, {10, 5}},  // after it
        {{5, 0}, 3, 4, 9, {3, 0}},     // covers the caret
        {{5, 0}, 5, 2, 9, {5, 0}},     // at the caret: the caret stays before the new text
        {{5, 0}, 3, 2, 6, {9, 0}},     // ends at the caret
        // Reaching past the selection's end: the selection ends after the new text.
        {{0, 5}, 3, 5, 1, {0, 4}},
        {{10, 2}, 11, 5, 0, {10, 1}},
        {{10, 2}, 8, 6, 0, {8, 0}},
        {{10, 2}, 8, 6, 3, {8, 3}},
    };
    for (const auto& c : casos) {
        const tSeleccion r = MoverSeleccion(c.antes, c.p, c.n, c.nuevo);
        EXPECT_EQ(r, c.despues) << c.antes.Inicio << "," << c.antes.Longitud << " p=" << c.p << " n=" << c.n
                                << " -> " << r.Inicio << "," << r.Longitud;
    }
}

// The arguments are the option flag, whether a list exists, the current text and the last improved
// text. The option being off wins over everything, even with no list. Matching text gives
// SinCambios, and the comparison counts letter case. An empty stored text gives Mejorar.
TEST(CasoMejora, FourCases) {
    const QString t = QStringLiteral("texto");
    EXPECT_EQ(CasoMejora(false, true, t, QString()), tCasoMejora::Desactivada);
    EXPECT_EQ(CasoMejora(false, false, t, t), tCasoMejora::Desactivada);
    EXPECT_EQ(CasoMejora(true, false, t, QString()), tCasoMejora::SinLista);
    EXPECT_EQ(CasoMejora(true, true, t, t), tCasoMejora::SinCambios);
    EXPECT_EQ(CasoMejora(true, true, t, QStringLiteral("Texto")), tCasoMejora::Mejorar);  // letter case counts
    EXPECT_EQ(CasoMejora(true, true, t, QString()), tCasoMejora::Mejorar);
    // The file name is "Rp", then the language upper-cased, then ".ini", appended to the folder as
    // given.
    EXPECT_EQ(ArchivoListaVoz(QStringLiteral("/c/"), QStringLiteral("es")), QStringLiteral("/c/RpES.ini"));
}

// Storing the improved text makes the same text give SinCambios, so "Sr Señor Pérez" is not turned
// into "Sr Señor Señor Pérez". Only after the stored text is cleared does it give Mejorar again.
TEST(MejorarTexto, ImprovedTextIsNotImprovedAgainUntilTheOptionWasOff) {
    const QList<tEntradaLista> lista{E(QStringLiteral("Sr"), QStringLiteral("Sr Señor"))};
    QString TextoMejorado;  // as the shared state holds it
    QString memo = QStringLiteral("Sr Pérez");
    ASSERT_EQ(CasoMejora(true, true, memo, TextoMejorado), tCasoMejora::Mejorar);
    memo = Mejorar(memo, 0, 0, lista).Texto;
    TextoMejorado = memo;
    EXPECT_EQ(memo, QStringLiteral("Sr Señor Pérez"));
    EXPECT_EQ(CasoMejora(true, true, memo, TextoMejorado), tCasoMejora::SinCambios);
    ASSERT_EQ(CasoMejora(false, true, memo, TextoMejorado), tCasoMejora::Desactivada);
    TextoMejorado.clear();
    EXPECT_EQ(CasoMejora(true, true, memo, TextoMejorado), tCasoMejora::Mejorar);
}

// "3km" is replaced because digits are separators, while "Akm" is not. "etc." needs no separator
// after it because it ends in one. For "aa.a." the "a." at index 1 follows a letter, so only the
// one at 3 is replaced. For "a.." the first replacement yields ".a.", and the search one character
// further finds a new "a." at 1. An empty original never matches, and "t" in "text" always touches
// a letter.
TEST(MejorarTexto, WholeWordsOnlyInListOrder) {
    const struct {
        const char* texto;
        QList<tEntradaLista> lista;
        const char* esperado;
    } casos[] = {
        {"3km y Akm, km.", {E("km", "kilómetros")}, "3kilómetros y Akm, kilómetros."},
        {"etc.x etc", {E("etc.", "etcétera")}, "etcéterax etc"},
        {"SR. Sr sr", {E("Sr", "Señor")}, "Señor. Señor Señor"},
        {"SR. Sr sr", {E("Sr", "Señor", true)}, "SR. Señor sr"},
        {"\tkm km\xC3\xB1 km\xC3\xB8", {E("km", "K")}, "\tkm km\xC3\xB1 K\xC3\xB8"},
        // Entries apply one after the other, each on what the ones before it left.
        {"abc ab xy", {E("abc", "xy"), E("ab", "abc"), E("xy", "Z")}, "Z abc Z"},
        // After each occurrence the search goes on one character further, in the new text.
        {"a a a", {E("a a", "b")}, "b a"},
        {"aa.a.", {E("a.", ".a")}, "aa..a"},
        {"a..", {E("a.", ".a")}, "..a"},
        {"line\r\nline", {E("line", "l\r\nl")}, "l\r\nl\r\nl\r\nl"},
        {"text", {}, "text"},
        {"text", {E("", "x"), E("t", "")}, "text"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Mejorar(QString::fromUtf8(c.texto), 0, 0, c.lista).Texto, QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(MejorarTexto, EmptyListLeavesTextAndSelection) {
    // With no entries nothing moves: the selection {2,3} comes back as given and the count is 0.
    const tResultadoMejora r = Mejorar(QStringLiteral("abc def"), 2, 3, {});
    EXPECT_EQ(r.Texto, QStringLiteral("abc def"));
    EXPECT_EQ(r.Seleccion, (tSeleccion{2, 3}));
    EXPECT_EQ(r.Reemplazos, 0);
}

TEST(MejorarTexto, SelectionStaysOnTheSameWords) {
    // "Sr Luis y Sr Juan" with "Luis y Sr" selected.
    const QString texto = QStringLiteral("Sr Luis y Sr Juan");
    // The selection runs from 3 for 9 characters. The "Sr" before it grows by 3 and pushes the
    // start to 6. The "Sr" inside grows the length to 12, so it still covers the same words.
    const tResultadoMejora r = Mejorar(texto, 3, 9, {E(QStringLiteral("Sr"), QStringLiteral("Señor"))});
    EXPECT_EQ(r.Texto, QStringLiteral("Señor Luis y Señor Juan"));
    EXPECT_EQ(r.Texto.mid(r.Seleccion.Inicio, r.Seleccion.Longitud), QStringLiteral("Luis y Señor"));
}

// Each replacement contains its own original, yet every occurrence is replaced once and the run
// ends: "a a" gives "b a b a", not an ever longer text. With case ignored, the "A" inside "b A" is
// not replaced again either.
TEST(MejorarTexto, ReplacementHoldingItsOwnOriginalEnds) {
    const struct {
        const char* texto;
        tEntradaLista entrada;
        const char* esperado;
    } casos[] = {
        {"a a", E("a", "b a"), "b a b a"},
        {"A x", E("a", "b A"), "b A x"},
        {"km 3km", E("km", "km km"), "km km 3km km"},
        {"x", E("x", "x x x"), "x x x"},
    };
    for (const auto& c : casos) {
        const tResultadoMejora r = Mejorar(QString::fromUtf8(c.texto), 0, 0, {c.entrada});
        EXPECT_EQ(r.Texto, QString::fromUtf8(c.esperado)) << c.texto;
    }
}

// The fast run must give exactly the text, selection and count of the plain one. Small
// alphabets make occurrences overlap, straddle blocks and sit next to every kind of
// neighbour; tiny block sizes make occurrences run across several blocks.
TEST(MejorarTexto, FastRunEqualsPlainRunOnRandomTextsAndLists) {
    // A fixed seed makes each failing case number reproducible.
    std::mt19937 rng(20240611);
    // A wide alphabet with every kind of neighbour, and a dense one where occurrences abound.
    const QString letrasTexto[] = {QString::fromUtf8("aAbB .,-\t1ñØø\r\n"), QString::fromUtf8("aAb .Ø\r\n")};
    const QString letrasLista[] = {QString::fromUtf8("aAbB .Ø"), QString::fromUtf8("aA .")};
    auto azar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto palabra = [&](const QString& letras, int min, int max) {
        QString s;
        const int n = azar(min, max);
        for (int i = 0; i < n; ++i) s += letras[azar(0, int(letras.size()) - 1)];
        return s;
    };
    const int tamanos[] = {1, 2, 3, 5, 8, 64, 512};
    const int casos = 30000;
    for (int caso = 0; caso < casos; ++caso) {
        const int alfabeto = caso % 2;
        // One case in 50 gets a text of up to 600 characters; the others get up to 60.
        const QString texto = palabra(letrasTexto[alfabeto], 0, caso % 50 ? 60 : 600);
        QList<tEntradaLista> lista;
        const int entradas = azar(0, 12);
        bool sinAutorrepeticion = true;
        for (int i = 0; i < entradas; ++i) {
            tEntradaLista e;
            e.Original = palabra(letrasLista[alfabeto], 0, 4);
            switch (azar(0, 3)) {
                // Case 0 wraps the original inside its replacement. Case 1 upper-cases it, which
                // the original still matches when MayMin is false.
                case 0: e.Reemplazo = palabra(letrasLista[alfabeto], 0, 3) + e.Original + palabra(letrasLista[alfabeto], 0, 3); break;
                case 1: e.Reemplazo = e.Original.toUpper(); break;
                default: e.Reemplazo = palabra(letrasLista[alfabeto], 0, 6); break;
            }
            e.MayMin = azar(0, 1) == 1;
            // Marks the list when any replacement contains its original ignoring case, which rules
            // out the unbounded comparison below.
            if (!e.Original.isEmpty() && Minusculas(e.Reemplazo).contains(Minusculas(e.Original)))
                sinAutorrepeticion = false;
            lista.append(e);
        }
        // The selection stays inside the text: the start is 0..size and the length is
        // 0..size-start.
        const int inicio = azar(0, int(texto.size()));
        const int longitud = azar(0, int(texto.size()) - inicio);
        // azar(0,9)%7 maps 0..9 onto 0..6 with 0, 1 and 2 reached twice, so block sizes 1, 2 and 3
        // come up twice as often as the rest.
        const int bloque = tamanos[azar(0, 9) % 7];  // small blocks more often

        const tResultadoMejora literal = MejorarTextoLiteral(texto, inicio, longitud, lista);
        const tResultadoMejora rapido = MejorarTexto(texto, inicio, longitud, lista, bloque);
        ASSERT_EQ(rapido.Texto, literal.Texto) << "case " << caso << " block " << bloque << " text " << S(texto)
                                              << " list " << S(lista);
        ASSERT_EQ(rapido.Seleccion, literal.Seleccion) << "case " << caso << " block " << bloque;
        ASSERT_EQ(rapido.Reemplazos, literal.Reemplazos) << "case " << caso << " block " << bloque;
        // Besides equality, the selection must stay within the new text and keep a length of at
        // least 0.
        ASSERT_GE(literal.Seleccion.Longitud, 0);
        ASSERT_LE(literal.Seleccion.Inicio + literal.Seleccion.Longitud, literal.Texto.size());
        // Where no replacement can hold its own original, the bound never acts.
        if (sinAutorrepeticion) {
            // Runs the plain improvement with its last argument false. It must give the same text
            // and selection whenever no entry can match inside its own replacement.
            const tResultadoMejora libre = MejorarTextoLiteral(texto, inicio, longitud, lista, false);
            ASSERT_EQ(libre.Texto, literal.Texto) << "case " << caso;
            ASSERT_EQ(libre.Seleccion, literal.Seleccion) << "case " << caso;
        }
    }
}

// The same check on a longer, word-like text with the working block size.
TEST(MejorarTexto, FastRunEqualsPlainRunOnALongText) {
    std::mt19937 rng(7);
    auto azar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto palabra = [&] {
        static const QString letras = QString::fromUtf8("abcdeñóAB");
        QString s;
        for (int i = azar(1, 5); i > 0; --i) s += letras[azar(0, int(letras.size()) - 1)];
        return s;
    };
    QList<tEntradaLista> lista;
    // Every 10th entry puts its original, a space and its replacement together, every 13th
    // original ends in ".", and every 17th has two words. Entry 0 gets all three.
    for (int i = 0; i < 150; ++i) {
        tEntradaLista e{palabra(), palabra(), azar(0, 2) == 0};
        if (i % 10 == 0) e.Reemplazo = e.Original + QStringLiteral(" ") + e.Reemplazo;  // holds its original
        if (i % 13 == 0) e.Original += QStringLiteral(".");
        if (i % 17 == 0) e.Original += QStringLiteral(" ") + palabra();
        lista.append(e);
    }
    const QString separadores[] = {QStringLiteral(" "), QStringLiteral(", "), QStringLiteral("."), QStringLiteral("\r\n"),
                                   QStringLiteral("3"), QString::fromUtf8("ñ"), QStringLiteral("\t")};
    QString texto;
    while (texto.size() < 30000) texto += palabra() + separadores[azar(0, 6)];
    const tResultadoMejora literal = MejorarTextoLiteral(texto, 1234, 5678, lista);
    // No block size is passed, so the fast run uses its default.
    const tResultadoMejora rapido = MejorarTexto(texto, 1234, 5678, lista);
    // Requiring more than 1000 replacements makes sure the comparison covers a great many
    // occurrences, not a text that barely changed.
    EXPECT_GT(literal.Reemplazos, 1000);
    EXPECT_EQ(rapido.Texto, literal.Texto);
    EXPECT_EQ(rapido.Seleccion, literal.Seleccion);
    EXPECT_EQ(rapido.Reemplazos, literal.Reemplazos);
}
