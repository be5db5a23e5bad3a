/*
 * Checks how replacement lists are encoded, stored, ordered, read, seeded and saved. Each entry is
 * one line original=replacement,flag, where commas, spaces and line breaks in the text become
 * markers such as -[C]-, -[E]- and -[^]- and come back on reading. A list is kept as a pair of
 * UTF-16 files, one in editing order and one in applying order: longest original first, with ties
 * in editing order. OrdenPorInsercion restates that order so it can be compared on random data.
 * Seeding copies factory files without overwriting the user's, and a failed save leaves both files
 * as they were.
 */
#include "speech/ListasReemplazo.h"
#include "platform/files/ErrorArchivo.h"
#include "platform/text/TextoArchivo.h"
#include "support/SinEscritura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <random>

namespace {

// EXPECT rather than ASSERT because the helper returns a value; when the open fails the failure is
// recorded and readAll on the closed file gives an empty array, which then mismatches the expected
// bytes.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// ASSERT_TRUE here returns only from this helper, not from the calling test; WriteOnly truncates,
// so an older file at ruta is fully replaced.
void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(bytes);
}

// Builds the byte image the list files are expected to hold: the FF FE mark, then each UTF-16 code
// unit low byte first, so ñ (U+00F1) becomes F1 00.
QByteArray Utf16(const QString& texto) {
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : texto) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

// Entries made without a flag carry false, which the files write as ,0.
tEntradaLista E(const QString& o, const QString& r, bool m = false) {
    return tEntradaLista{o, r, m};
}

// Writes the entries and reads the editing-order file back.
QList<tEntradaLista> IdaYVuelta(const QList<tEntradaLista>& entradas) {
    // The folder and both files are deleted when this function returns, so the list must be read
    // back before then.
    QTemporaryDir dir;
    // Every caller in these tests passes the folder with a trailing slash.
    const QString carpeta = dir.path() + u'/';
    EscribirLista(carpeta, QStringLiteral("ES"), entradas);
    return LeerLista(ArchivoListaEdicion(carpeta, QStringLiteral("ES")));
}

// The applying order as the lists have always been built: each line, taken in editing
// order, goes just before the first placed line whose original text is strictly shorter,
// or at the end when there is none.
QStringList OrdenPorInsercion(const QStringList& lineas) {
    // Original length is the index of the first =; a line without one gives -1, clamped to 0, so
    // it ranks with lines whose original is empty, such as =x,0.
    auto largo = [](const QString& l) { return qMax<qsizetype>(l.indexOf(u'='), 0); };
    QStringList colocadas;
    for (const QString& linea : lineas) {
        // k moves past every placed line at least as long, so a line goes after its equals and
        // before the first shorter one. Trace b=,0, dd=,0, a=,0: [b], then dd goes in front giving
        // [dd, b], then a passes dd and b (1 ≥ 1) and ends last: [dd, b, a].
        qsizetype k = 0;
        while (k < colocadas.size() && largo(colocadas[k]) >= largo(linea)) ++k;
        colocadas.insert(k, linea);
    }
    return colocadas;
}

// Lines whose originals have lengths drawn from [0, maxLargo]: the smaller the range, the
// more lines of equal length.
QStringList LineasAlAzar(int cantidad, int maxLargo, unsigned semilla) {
    // A fixed seed per call makes each random case produce the same lines on every run, so a
    // failure can be reproduced.
    std::mt19937 rng(semilla);
    std::uniform_int_distribution<int> largo(0, maxLargo);
    QStringList lineas;
    for (int i = 0; i < cantidad; ++i) {
        // n is drawn from 0 to maxLargo inclusive; with maxLargo 1 only lengths 0 and 1 occur.
        const int n = largo(rng);
        // Some lines break the grammar: no "=" at all, or "=" first (length 0 both).
        if (n == 0 && i % 2) lineas << QStringLiteral("no sign %1").arg(i);
        else lineas << QString(n, QChar(u'a' + i % 26)) + QStringLiteral("=r%1,0").arg(i);
    }
    return lineas;
}

// Every entry of a folder, hidden ones included.
QStringList Contenido(const QString& carpeta) {
    // Sorted by name so the result compares with a fixed list; hidden and system entries are
    // included so a leftover temporary file would show.
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// A comma in the replacement is stored as -[C]-, the space after it stays, and a true flag ends
// the line with ,1; the round trip through the files gives back the same entry.
TEST(CodificarLista, CommasBecomeMarkersAndComeBack) {
    const tEntradaLista etc = E(QStringLiteral("etc"), QStringLiteral("and so on, and so forth"), true);
    EXPECT_EQ(LineaLista(etc), QStringLiteral("etc=and so on-[C]- and so forth,1"));
    EXPECT_EQ(IdaYVuelta({etc}), QList<tEntradaLista>{etc});
}

TEST(CodificarLista, TypedCommaMarkerIsDeletedInAnyCase) {
    // With these switches a typed comma marker in either letter case is dropped, so a-[C]-b-[c]-c
    // becomes abc.
    EXPECT_EQ(CodificarLista(QStringLiteral("a-[C]-b-[c]-c"), false, false, true, false, false), QStringLiteral("abc"));
    // Deletion comes before the commas are encoded, so a real comma survives.
    EXPECT_EQ(CodificarLista(QStringLiteral("x,-[c]-y"), false, false, true, false, false), QStringLiteral("x-[C]-y"));
    // Through a save and reload the typed marker is gone while the real comma and its space come
    // back: a-[c]-b, c reads as ab, c.
    EXPECT_EQ(IdaYVuelta({E(QStringLiteral("o"), QStringLiteral("a-[c]-b, c"))}).value(0).Reemplazo,
              QStringLiteral("ab, c"));
}

// Each marker written into a replacement reads back as its character; the date and time separators
// come from SeparadorFecha and SeparadorHora rather than fixed characters.
TEST(CodificarLista, EveryMarkerComesBackAsItsCharacterAfterSaveAndReload) {
    const struct {
        QString escrito, leido;
    } casos[] = {
        {QStringLiteral("a-[E]-b"), QStringLiteral("a b")},
        {QStringLiteral("a-[e]-b"), QStringLiteral("a b")},
        {QStringLiteral("a-[^]-b"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a-[/]-b"), QStringLiteral("a") + SeparadorFecha() + u'b'},
        {QStringLiteral("a-[:]-b"), QStringLiteral("a") + SeparadorHora() + u'b'},
    };
    // Each case is saved as its own one-entry list; the written text is printed when a case fails.
    for (const auto& c : casos)
        EXPECT_EQ(IdaYVuelta({E(QStringLiteral("o"), c.escrito)}).value(0).Reemplazo, c.leido) << c.escrito.toStdString();
}

TEST(CodificarLista, AllSwitchesEncodeInOrderAndDecodeBack) {
    const QString fecha = SeparadorFecha();
    const QString hora = SeparadorHora();
    // Empty separators would leave the date and time parts of the round trip untested.
    ASSERT_FALSE(fecha.isEmpty());
    ASSERT_FALSE(hora.isEmpty());
    // The text holds one of each kind the switches cover: date and time separators, spaces, a CR
    // LF break and a comma.
    const QString texto = QStringLiteral("1") + fecha + QStringLiteral("2 a\r\nb,c 3") + hora + QStringLiteral("4");
    // With every switch on, no space, comma or line feed is left in the encoded text, and decoding
    // gives back the exact input.
    const QString codificado = CodificarLista(texto, true, true, true, true, true);
    EXPECT_FALSE(codificado.contains(u' '));
    EXPECT_FALSE(codificado.contains(u','));
    EXPECT_FALSE(codificado.contains(u'\n'));
    EXPECT_EQ(DecodificarLista(codificado), texto);
    // Only the chosen kinds are touched.
    EXPECT_EQ(CodificarLista(QStringLiteral("a b,c"), false, false, false, false, false), QStringLiteral("a b,c"));
    // With only the first switch on, the space becomes -[E]- and the typed -[e]- at the end is
    // removed, giving a-[E]-b.
    EXPECT_EQ(CodificarLista(QStringLiteral("a b-[e]-"), true, false, false, false, false), QStringLiteral("a-[E]-b"));
}

// A CR LF pair and a lone LF are both stored as -[^]-, so each entry stays on one line; both read
// back as CR LF, so x\ny returns as x\r\ny.
TEST(ListaArchivos, LineBreakInReplacementKeepsOneLinePerEntry) {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    EscribirLista(carpeta, QStringLiteral("EN"),
                  {E(QStringLiteral("a"), QStringLiteral("one\r\ntwo")), E(QStringLiteral("b"), QStringLiteral("x\ny")),
                   E(QStringLiteral("c"), QStringLiteral("z"))});
    const QStringList lineas = platform::LeerLineas(ArchivoListaEdicion(carpeta, QStringLiteral("EN")));
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("a=one-[^]-two,0"), QStringLiteral("b=x-[^]-y,0"), QStringLiteral("c=z,0")}));
    const auto leidas = LeerLista(ArchivoListaEdicion(carpeta, QStringLiteral("EN")));
    ASSERT_EQ(leidas.size(), 3);
    EXPECT_EQ(leidas[0].Reemplazo, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(leidas[1].Reemplazo, QStringLiteral("x\r\ny"));
}

TEST(ListaArchivos, OriginalsThatCannotBeStoredAreLeftOutAndReported) {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    // EscribirLista returns the originals it could not store, in the order given: one holding =,
    // an empty one and one with a line break.
    const QStringList omitidas =
        EscribirLista(carpeta, QStringLiteral("EN"),
                      {E(QStringLiteral("a=b"), QStringLiteral("x")), E(QStringLiteral("ok"), QStringLiteral("fine"), true),
                       E(QString(), QStringLiteral("y")), E(QStringLiteral("two\nlines"), QStringLiteral("z"))});
    EXPECT_EQ(omitidas, (QStringList{QStringLiteral("a=b"), QString(), QStringLiteral("two\nlines")}));
    // Only the admissible entry reaches either file.
    EXPECT_EQ(LeerLista(ArchivoListaEdicion(carpeta, QStringLiteral("EN"))),
              QList<tEntradaLista>{E(QStringLiteral("ok"), QStringLiteral("fine"), true)});
    EXPECT_EQ(LeerLista(ArchivoListaAplicacion(carpeta, QStringLiteral("EN"))),
              QList<tEntradaLista>{E(QStringLiteral("ok"), QStringLiteral("fine"), true)});
    // An = inside the original is refused, while commas and full stops are accepted.
    EXPECT_FALSE(OriginalAdmisible(QStringLiteral("x=y")));
    EXPECT_TRUE(OriginalAdmisible(QStringLiteral("a, b.")));
}

TEST(ListaArchivos, ApplyingOrderIsLongestFirstAndStable) {
    // Longest original first: abc (3) before ab (2), and xy (2) stays after ab because equal
    // lengths keep their input order.
    EXPECT_EQ(OrdenAplicacion({QStringLiteral("ab=1,0"), QStringLiteral("abc=2,0"), QStringLiteral("xy=3,0")}),
              (QStringList{QStringLiteral("abc=2,0"), QStringLiteral("ab=1,0"), QStringLiteral("xy=3,0")}));
    // dd and cc tie at 2 and b and a tie at 1, each pair in input order; =x,0 has an empty
    // original and goes last.
    EXPECT_EQ(OrdenAplicacion({QStringLiteral("b=,0"), QStringLiteral("dd=,0"), QStringLiteral("a=,0"),
                               QStringLiteral("cc=,0"), QStringLiteral("eee=,0"), QStringLiteral("=x,0")}),
              (QStringList{QStringLiteral("eee=,0"), QStringLiteral("dd=,0"), QStringLiteral("cc=,0"), QStringLiteral("b=,0"),
                           QStringLiteral("a=,0"), QStringLiteral("=x,0")}));
    // Lengths count UTF-16 code units: one character outside the BMP counts two.
    EXPECT_EQ(OrdenAplicacion({QStringLiteral("ab=,0"), QString::fromUtf8("\xF0\x9F\x98\x80=,0")}),
              (QStringList{QStringLiteral("ab=,0"), QString::fromUtf8("\xF0\x9F\x98\x80=,0")}));
}

TEST(ListaArchivos, ApplyingOrderIsTheInsertionOrderInEveryCase) {
    const QString surrogado = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* caso;
        QStringList lineas;
    } casos[] = {
        {"empty list", {}},
        {"one line", {QStringLiteral("a=b,0")}},
        {"all of one length keep their order", {QStringLiteral("bb=1,0"), QStringLiteral("aa=2,0"), QStringLiteral("cc=3,0")}},
        {"shortest first is turned round", {QStringLiteral("a=,0"), QStringLiteral("bb=,0"), QStringLiteral("ccc=,0"), QStringLiteral("dddd=,0")}},
        {"longest first stays", {QStringLiteral("dddd=,0"), QStringLiteral("ccc=,0"), QStringLiteral("bb=,0"), QStringLiteral("a=,0")}},
        {"ties between longer and shorter",
         {QStringLiteral("b=,0"), QStringLiteral("dd=,0"), QStringLiteral("a=,0"), QStringLiteral("cc=,0"), QStringLiteral("eee=,0"),
          QStringLiteral("ff=,0"), QStringLiteral("g=,0")}},
        {"lines without an original count 0",
         {QStringLiteral("=x,0"), QStringLiteral("no sign"), QStringLiteral("a=,0"), QString(), QStringLiteral("=y,1")}},
        {"only the first = ends the original", {QStringLiteral("a=b=c,0"), QStringLiteral("ab=,0"), QStringLiteral("a==,0")}},
        {"code units, not characters", {QStringLiteral("ab=,0"), surrogado + QStringLiteral("=,0"), QStringLiteral("x=,0"), surrogado + u'c' + QStringLiteral("=,0")}},
        {"repeated lines", {QStringLiteral("a=,0"), QStringLiteral("bb=,0"), QStringLiteral("a=,0"), QStringLiteral("bb=,0")}},
        {"3,000 lines, lengths 0 to 3", LineasAlAzar(3000, 3, 1)},
        {"3,000 lines, lengths 0 to 50", LineasAlAzar(3000, 50, 2)},
        {"2,000 lines, nearly all of length 5 or 6", LineasAlAzar(2000, 1, 3).replaceInStrings(QStringLiteral("="), QStringLiteral("xxxxx="))},
    };
    // Every case must match the step-by-step insertion of OrdenPorInsercion, including empty
    // input, bad lines, repeated lines and thousands of random lines with many equal lengths.
    for (const auto& c : casos) EXPECT_EQ(OrdenAplicacion(c.lineas), OrdenPorInsercion(c.lineas)) << c.caso;
}

// Both files start with the FF FE mark and end every line, the last one too, with CR LF; the
// editing file keeps the given order while the applying file puts abc before ab.
TEST(ListaArchivos, WritesUtf16WithMarkAndCrLfAfterEveryLine) {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    EscribirLista(carpeta, QStringLiteral("ES"),
                  {E(QStringLiteral("ab"), QStringLiteral("x"), true), E(QStringLiteral("abc"), QString::fromUtf8("ñ, y"))});
    EXPECT_EQ(Bytes(ArchivoListaEdicion(carpeta, QStringLiteral("ES"))),
              Utf16(QString::fromUtf8("ab=x,1\r\nabc=ñ-[C]- y,0\r\n")));
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(carpeta, QStringLiteral("ES"))),
              Utf16(QString::fromUtf8("abc=ñ-[C]- y,0\r\nab=x,1\r\n")));

    // An empty list still leaves both files, each holding only the two-byte mark, and reading one
    // gives no entries.
    EscribirLista(carpeta, QStringLiteral("ES"), {});
    EXPECT_EQ(Bytes(ArchivoListaEdicion(carpeta, QStringLiteral("ES"))), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(carpeta, QStringLiteral("ES"))), QByteArray("\xFF\xFE", 2));
    EXPECT_TRUE(LeerLista(ArchivoListaEdicion(carpeta, QStringLiteral("ES"))).isEmpty());
}

// The same two lines must read identically from UTF-16 little-endian, UTF-16 big-endian, UTF-8
// with its mark, and unmarked single-byte Latin-1; one line ends in a lone CR and the other in a
// lone LF, and both split lines.
TEST(ListaArchivos, ReadsEveryEncodingTheMarkNames) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/RpXX.ini");
    const QList<tEntradaLista> esperado{E(QString::fromUtf8("señor"), QString::fromUtf8("sí"), true),
                                        E(QStringLiteral("b"), QStringLiteral("c"))};
    const QString texto = QString::fromUtf8("señor=sí,1\rb=c,0\n");
    // Big-endian image built by hand: the FE FF mark, then each code unit high byte first.
    QByteArray be("\xFE\xFF", 2);
    for (QChar c : texto) {
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xFF));
    }
    // Latin-1 serves here because ñ and í each fit in one byte.
    const QByteArray variantes[] = {Utf16(texto), be, QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), texto.toLatin1()};
    for (const QByteArray& bytes : variantes) {
        Escribir(ruta, bytes);
        EXPECT_EQ(LeerLista(ruta), esperado) << bytes.toHex().toStdString();
    }
}

TEST(ListaArchivos, BadLinesNeverLoseTheRest) {
    // A bad line is skipped or read as far as it goes, and the lines after it are still read.
    const QStringList lineas{
        QStringLiteral("no equals sign"),
        QString(),
        QStringLiteral("=orphan,1"),
        QStringLiteral("a=b,c,1"),       // unescaped comma, flag last
        QStringLiteral("b=x,zz"),        // flag that is no number
        QStringLiteral("c=y"),           // no flag at all
        QStringLiteral("d=ok,1"),
        QStringLiteral("e=x=y,0"),       // "=" in the value is plain text
        QStringLiteral("d=second,0"),    // same original: takes the first line's value
    };
    // Lines without =, empty lines and empty originals give nothing. The flag is the text after
    // the last comma when it is a number; otherwise the whole rest is the replacement with a false
    // flag, so b=x,zz gives x,zz and c=y gives y. The second d line stays as an entry but repeats
    // the first d line's value and flag.
    EXPECT_EQ(EntradasDeLineas(lineas),
              (QList<tEntradaLista>{E(QStringLiteral("a"), QStringLiteral("b,c"), true), E(QStringLiteral("b"), QStringLiteral("x,zz")),
                                    E(QStringLiteral("c"), QStringLiteral("y")), E(QStringLiteral("d"), QStringLiteral("ok"), true),
                                    E(QStringLiteral("e"), QStringLiteral("x=y")), E(QStringLiteral("d"), QStringLiteral("ok"), true)}));
    // Look-up by original text counts letter case.
    EXPECT_EQ(EntradasDeLineas({QStringLiteral("Sr=Señor,1"), QStringLiteral("sr=señor,0")}).value(1).Reemplazo,
              QStringLiteral("señor"));
}

TEST(ListaArchivos, MissingFileRaises) {
    QTemporaryDir dir;
    // Reading a file that does not exist throws rather than giving an empty list.
    EXPECT_ANY_THROW(LeerLista(dir.path() + QStringLiteral("/RpZZ.ed.ini")));
}

TEST(ListaReemplazo, SavesBothFilesAndLoadsTheEditingOrder) {
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    ListaReemplazo lista;
    lista.Entradas = {E(QStringLiteral("Sr"), QStringLiteral("Señor"), true), E(QStringLiteral("etc."), QStringLiteral("etcétera")),
                      E(QStringLiteral("km"), QStringLiteral("kilómetros, metros"))};
    // Guardar returns the originals left out; empty here since all three are admissible.
    EXPECT_TRUE(lista.Guardar(carpeta, QStringLiteral("ES")).isEmpty());
    // Cargar reads the editing-order file, so the entries come back in the order they were set.
    const ListaReemplazo leida = ListaReemplazo::Cargar(carpeta, QStringLiteral("ES"));
    EXPECT_EQ(leida.Entradas, lista.Entradas);
    // BuscarEntrada gives the index of an exact original and -1 for a case variant.
    EXPECT_EQ(leida.BuscarEntrada(QStringLiteral("km")), 2);
    EXPECT_EQ(leida.BuscarEntrada(QStringLiteral("KM")), -1);
    // etc. has the longest original, four units against two for Sr and km, so it heads the
    // applying file.
    EXPECT_EQ(LeerLista(ArchivoListaAplicacion(carpeta, QStringLiteral("ES"))).value(0).Original, QStringLiteral("etc."));
    // LineasAplicacion gives the same lines the applying file holds.
    EXPECT_EQ(lista.LineasAplicacion(), platform::LeerLineas(ArchivoListaAplicacion(carpeta, QStringLiteral("ES"))));
}

// ARC holds a factory pair for ES only, with different line orders per file, and Comun starts
// empty for each test.
class Siembra : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("ARC")));
        ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("Comun")));
        arc = raiz.path() + QStringLiteral("/ARC/");
        comun = raiz.path() + QStringLiteral("/Comun/");
        Escribir(ArchivoListaEdicion(arc, QStringLiteral("ES")), Utf16(QStringLiteral("ab=fab,0\r\nabc=fabc,0\r\n")));
        Escribir(ArchivoListaAplicacion(arc, QStringLiteral("ES")), Utf16(QStringLiteral("abc=fabc,0\r\nab=fab,0\r\n")));
    }
    QTemporaryDir raiz;
    QString arc, comun;
};

TEST_F(Siembra, CopiesFactoryFilesAndNeverOverwritesUserFiles) {
    // A first seed copies both factory files byte for byte.
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("ES")));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES"))), Bytes(ArchivoListaEdicion(arc, QStringLiteral("ES"))));
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(comun, QStringLiteral("ES"))), Bytes(ArchivoListaAplicacion(arc, QStringLiteral("ES"))));

    EscribirLista(comun, QStringLiteral("ES"), {E(QStringLiteral("mine"), QStringLiteral("user"))});
    const QByteArray edicion = Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES")));
    const QByteArray aplicacion = Bytes(ArchivoListaAplicacion(comun, QStringLiteral("ES")));
    // After the user saved their own list, seeding again leaves both files untouched and still
    // answers true.
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("ES")));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES"))), edicion);
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(comun, QStringLiteral("ES"))), aplicacion);

    // A deleted applying-order file comes back from the factory, the user's editing order stays.
    ASSERT_TRUE(QFile::remove(ArchivoListaAplicacion(comun, QStringLiteral("ES"))));
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("ES")));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES"))), edicion);
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(comun, QStringLiteral("ES"))), Bytes(ArchivoListaAplicacion(arc, QStringLiteral("ES"))));

    // A deleted editing-order file is copied again.
    ASSERT_TRUE(QFile::remove(ArchivoListaEdicion(comun, QStringLiteral("ES"))));
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("ES")));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES"))), Bytes(ArchivoListaEdicion(arc, QStringLiteral("ES"))));
}

TEST_F(Siembra, LanguageWithoutFactoryListGetsTheEmptyPairOthersUntouched) {
    EscribirLista(comun, QStringLiteral("ES"), {E(QStringLiteral("mine"), QStringLiteral("user"))});
    const QByteArray espanol = Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES")));

    // CA has no factory list: the user gets an empty pair, each file just the mark, and the call
    // answers false; the ES files are not touched.
    EXPECT_FALSE(SembrarListas(arc, comun, QStringLiteral("CA")));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("CA"))), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(Bytes(ArchivoListaAplicacion(comun, QStringLiteral("CA"))), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(Bytes(ArchivoListaEdicion(comun, QStringLiteral("ES"))), espanol);

    // Once the user's editing-order file exists it is kept, with or without a factory list.
    EscribirLista(comun, QStringLiteral("CA"), {E(QStringLiteral("x"), QStringLiteral("y"))});
    // With the user's CA editing file in place the call answers true and keeps its single entry.
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("CA")));
    EXPECT_EQ(LeerLista(ArchivoListaEdicion(comun, QStringLiteral("CA"))).size(), 1);
}

TEST_F(Siembra, FailedCopyIsIgnored) {
    // The factory applying-order file is missing: the editing-order file is still copied.
    ASSERT_TRUE(QFile::remove(ArchivoListaAplicacion(arc, QStringLiteral("ES"))));
    // The missing factory applying file is not copied, but the editing file is, and the call still
    // answers true.
    EXPECT_TRUE(SembrarListas(arc, comun, QStringLiteral("ES")));
    EXPECT_TRUE(QFile::exists(ArchivoListaEdicion(comun, QStringLiteral("ES"))));
    EXPECT_FALSE(QFile::exists(ArchivoListaAplicacion(comun, QStringLiteral("ES"))));
    // A folder that cannot be written to: nothing is copied and no exception escapes the copy.
    EXPECT_NO_THROW(CopiarListasFabrica(arc, raiz.path() + QStringLiteral("/missing/"), QStringLiteral("ES")));
}

// A list saved before: the bytes both files hold when a later save fails.
class ParDeArchivos : public ::testing::Test {
protected:
    // Saves a two-entry list and keeps its bytes, against which each failing save is checked.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        carpeta = dir.path() + u'/';
        EscribirLista(carpeta, QStringLiteral("EN"), {E(QStringLiteral("Dr"), QStringLiteral("Doctor"), true),
                                                      E(QStringLiteral("etc"), QStringLiteral("and so on"))});
        edicion = Bytes(Ed());
        aplicacion = Bytes(Ap());
    }
    QString Ed() const { return ArchivoListaEdicion(carpeta, QStringLiteral("EN")); }
    QString Ap() const { return ArchivoListaAplicacion(carpeta, QStringLiteral("EN")); }

    // Saves a changed list and returns the system's error number of the failure (0: none;
    // -1: a failure without one).
    int GuardarCambiada(const std::function<void()>& guardar = {}) {
        try {
            // An empty guardar means the default change: a one-entry km list replacing the Dr and
            // etc list.
            if (guardar) guardar();
            else EscribirLista(carpeta, QStringLiteral("EN"), {E(QStringLiteral("km"), QStringLiteral("kilometres"))});
        } catch (const vcl::EFileError& e) {
            // An EFileError that is not an EErrorArchivo carries no system number, hence -1; any
            // other exception passes through to the test.
            const auto* archivo = dynamic_cast<const platform::EErrorArchivo*>(&e);
            return archivo ? archivo->Codigo() : -1;
        }
        return 0;
    }

    QTemporaryDir dir;
    QString carpeta;
    QByteArray edicion, aplicacion;
};

TEST_F(ParDeArchivos, WhenEitherFileCannotBeReplacedBothKeepTheirOldBytes) {
    // A folder where a file should be cannot be replaced: the save fails at that file, after
    // the other file of the pair may already have been replaced.
    const struct {
        const char* caso;
        bool carpetaEnAplicacion;  // else in the editing-order file's place
        bool vacia;                // the empty pair of seeding instead of a list
    } casos[] = {
        {"applying-order file, replaced second", true, false},
        {"editing-order file, replaced first", false, false},
        {"applying-order file, empty pair", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A directory is put where this file should be: the save cannot replace it and fails with
        // EISDIR.
        const QString bloqueado = c.carpetaEnAplicacion ? Ap() : Ed();
        const QString otro = c.carpetaEnAplicacion ? Ed() : Ap();
        const QByteArray viejos = Bytes(otro);
        ASSERT_TRUE(QFile::remove(bloqueado));
        ASSERT_TRUE(QDir().mkdir(bloqueado));

        // Either the default change or the empty pair that seeding writes; both must fail the same
        // way.
        const int codigo = GuardarCambiada(
            c.vacia ? std::function<void()>([&] { EscribirListaVacia(carpeta, QStringLiteral("EN")); }) : nullptr);
        EXPECT_EQ(codigo, EISDIR);
        // EISDIR falls under the generic Otro reason, not a permission one.
        EXPECT_EQ(platform::MotivoDeError(codigo), platform::tMotivoFallo::Otro);
        // The other file of the pair still holds its old bytes, whichever of the two is written
        // first.
        EXPECT_EQ(Bytes(otro), viejos);
        EXPECT_TRUE(QFileInfo(bloqueado).isDir());
        EXPECT_EQ(Contenido(carpeta), (QStringList{QStringLiteral("RpEN.ed.ini"), QStringLiteral("RpEN.ini")}))
            << "no temporary file is left";

        // Restores the folder and the original list so the next case starts from the same pair.
        ASSERT_TRUE(QDir().rmdir(bloqueado));
        EscribirLista(carpeta, QStringLiteral("EN"), {E(QStringLiteral("Dr"), QStringLiteral("Doctor"), true),
                                                      E(QStringLiteral("etc"), QStringLiteral("and so on"))});
    }
    // Once nothing is in the way, the same save goes through.
    EXPECT_EQ(GuardarCambiada(), 0);
    // With a single entry both orders agree, so both files hold identical bytes.
    EXPECT_EQ(Bytes(Ed()), Utf16(QStringLiteral("km=kilometres,0\r\n")));
    EXPECT_EQ(Bytes(Ap()), Utf16(QStringLiteral("km=kilometres,0\r\n")));
}

TEST_F(ParDeArchivos, AFirstSaveThatFailsLeavesNoFileBehind) {
    ASSERT_TRUE(QFile::remove(Ed()));
    ASSERT_TRUE(QFile::remove(Ap()));
    // No old pair exists and a directory sits where the applying file goes; the editing file,
    // created first, must be removed when the applying one fails, leaving just that directory,
    // named RpEN.ini.
    ASSERT_TRUE(QDir().mkdir(Ap()));
    EXPECT_EQ(GuardarCambiada(), EISDIR);
    EXPECT_EQ(Contenido(carpeta), QStringList{QStringLiteral("RpEN.ini")}) << "the new editing-order file is removed again";
}

TEST_F(ParDeArchivos, AFolderThatCannotBeWrittenKeepsBothFilesAndSaysWhy) {
    int codigo = 0;
    {
        // The folder is unwritable only inside this block; Vigente tells whether that took effect,
        // and the files are compared after the block ends.
        prueba::SinEscritura sinEscritura(carpeta);
        ASSERT_TRUE(sinEscritura.Vigente());
        codigo = GuardarCambiada();
    }
    // The refused write reports EACCES, which maps to PermisoDenegado.
    EXPECT_EQ(codigo, EACCES);
    EXPECT_EQ(platform::MotivoDeError(codigo), platform::tMotivoFallo::PermisoDenegado);
    EXPECT_EQ(Bytes(Ed()), edicion);
    EXPECT_EQ(Bytes(Ap()), aplicacion);
    EXPECT_EQ(Contenido(carpeta), (QStringList{QStringLiteral("RpEN.ed.ini"), QStringLiteral("RpEN.ini")}));
}

TEST_F(ParDeArchivos, ReplacedFilesKeepTheirPermissions) {
    // The two files get different modes, so each must come back with its own mode after the save.
    ASSERT_TRUE(QFile::setPermissions(Ed(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(Ap(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    const auto ed = QFile::permissions(Ed());
    const auto ap = QFile::permissions(Ap());
    // Saving replaces both files, yet each keeps its earlier mode.
    EXPECT_EQ(GuardarCambiada(), 0);
    EXPECT_EQ(QFile::permissions(Ed()), ed);
    EXPECT_EQ(QFile::permissions(Ap()), ap);
}
