// Text improvement speed: a 1,000-entry list over a text of 1,000,000 UTF-16 code units
// making about 20,000 replacements, with the fast run. The plain run (whole text re-read
// and rewritten per replacement) is measured on a tenth and a fifth of that text, where it
// takes well under a second, and the fast run again on the tenth for the ratio; with
// PARLOMIR_BENCH_FULL=1 the plain run also goes over the full text (over a minute). Then
// lists of real words over prose (see below).
#include "BancoFiguras.h"
#include "speech/MejoraTexto.h"
#include "speech/MejoraTextoLiteral.h"

#include <benchmark/benchmark.h>

#include <QRegularExpression>
#include <QSet>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

namespace {

struct Datos {
    QString texto;
    QList<tEntradaLista> lista;
};

QString Palabra(std::mt19937& rng, int min, int max) {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz";
    QString s;
    const int n = std::uniform_int_distribution<int>(min, max)(rng);
    for (int i = 0; i < n; ++i) s += QChar(letras[std::uniform_int_distribution<int>(0, 25)(rng)]);
    s += QString::fromUtf8("áéíóúñ").at(std::uniform_int_distribution<int>(0, 5)(rng));
    return s;
}

// The list in applying order (longest original first), and a text of the given length in
// which about 15 % of the words are originals of the list.
const Datos& Preparar(qsizetype largo) {
    static std::map<qsizetype, Datos> cache;
    auto it = cache.find(largo);
    if (it != cache.end()) return it->second;

    std::mt19937 rng(12345);
    QSet<QString> usadas;
    auto unica = [&](int min, int max) {
        QString w;
        do w = Palabra(rng, min, max);
        while (usadas.contains(w));
        usadas.insert(w);
        return w;
    };
    Datos d;
    for (int i = 0; i < 1000; ++i) {
        tEntradaLista e;
        e.Original = unica(2, 9);
        e.Reemplazo = Palabra(rng, 2, 12);
        if (i % 7 == 0) e.Reemplazo += QStringLiteral(", ") + Palabra(rng, 2, 8);
        e.MayMin = i % 3 == 0;
        d.lista.append(e);
    }
    QStringList relleno;
    for (int i = 0; i < 3000; ++i) relleno.append(unica(1, 8));
    std::stable_sort(d.lista.begin(), d.lista.end(),
                     [](const tEntradaLista& a, const tEntradaLista& b) { return a.Original.size() > b.Original.size(); });

    const QString separadores[] = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(", "),
                                   QStringLiteral(". "), QStringLiteral("\r\n")};
    std::uniform_int_distribution<int> cien(0, 99);
    d.texto.reserve(largo + 32);
    while (d.texto.size() < largo) {
        if (cien(rng) < 15) {
            const tEntradaLista& e = d.lista[std::uniform_int_distribution<int>(0, 999)(rng)];
            // Entries that ignore letter case also meet capitalised words.
            if (!e.MayMin && cien(rng) < 30)
                d.texto += e.Original.left(1).toUpper() + e.Original.mid(1);
            else
                d.texto += e.Original;
        } else {
            d.texto += relleno[std::uniform_int_distribution<int>(0, 2999)(rng)];
        }
        d.texto += separadores[std::uniform_int_distribution<int>(0, 5)(rng)];
    }
    d.texto.truncate(largo);
    return cache.emplace(largo, std::move(d)).first->second;
}

constexpr qsizetype kGrande = 1000000;
constexpr qsizetype kPequeno = 100000;

void BM_MejoraRapida(benchmark::State& state) {
    const Datos& d = Preparar(state.range(0));
    int reemplazos = 0;
    for (auto _ : state) {
        const tResultadoMejora r = MejorarTexto(d.texto, 1000, 5000, d.lista);
        reemplazos = r.Reemplazos;
        benchmark::DoNotOptimize(r.Texto.constData());
    }
    state.counters["replacements"] = reemplazos;
}

void BM_MejoraLiteral(benchmark::State& state) {
    const Datos& d = Preparar(state.range(0));
    int reemplazos = 0;
    for (auto _ : state) {
        const tResultadoMejora r = MejorarTextoLiteral(d.texto, 1000, 5000, d.lista);
        reemplazos = r.Reemplazos;
        benchmark::DoNotOptimize(r.Texto.constData());
    }
    state.counters["replacements"] = reemplazos;
}

BENCHMARK(BM_MejoraRapida)->Arg(kGrande)->Arg(kPequeno)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MejoraLiteral)->Arg(kPequeno)->Arg(2 * kPequeno)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---------------------------------------------------------------------------------------
// Lists as voices hold them. The originals above are random letter strings, which the
// prefix filter of the fast run skips almost for free. These lists are made of words that
// stand in the text: 1,000 words taken from a text of prose, and about 160 short common
// words. The prose
// is 1,000,000 UTF-16 code units in which three words in four are short common ones (as in
// running text) and the others come from a vocabulary of 5,000 words made of syllables, so
// that many words share their first letters. Each list makes about 150,000 replacements.
// Goal: under 500 ms each.
// ---------------------------------------------------------------------------------------

const QStringList& PalabrasComunes() {
    static const QStringList palabras = QStringLiteral(
        "de la que el en y a los se del las un por con no una su para es al lo como más o pero sus le ha "
        "me si sin sobre este ya entre cuando todo esta ser son dos también fue había era muy años hasta "
        "desde está mi porque qué sólo han yo hay vez puede todos así nos ni parte tiene él uno donde bien "
        "tiempo mismo ese ahora cada e vida otro después te otros aunque esa eso hace otra gobierno tan "
        "durante siempre día tanto ella tres sí dijo sido gran país según menos año antes estado contra "
        "sino forma caso nada hacer general estaba poco estos presidente mayor ante unos les algo hacia "
        "casa ellos ayer hecho primera mucho mientras además quien momento millones esto España hombre "
        "están pues hoy lugar madrid nacional trabajo otras mejor nuevo decir algunos entonces todas días "
        "debe política cómo casi toda tal luego pasado medio estas sea tenía nunca poder aquí ver veces").split(u' ');
    return palabras;
}

struct Prosa {
    QString texto;
    QStringList vocabulario;  // the words that are not common ones
};

// Zipf-like choice of an index in 0 .. n - 1: low indexes are much more frequent.
int Zipf(std::mt19937& rng, int n) {
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    return std::min(n - 1, int(std::pow(double(n + 1), u)) - 1);
}

const Prosa& ProsaComun() {
    static const Prosa prosa = [] {
        std::mt19937 rng(2024);
        static const char* const silabas[] = {"ca", "la", "de", "ma", "ra", "te", "co", "sa", "pe", "ri", "no", "ta",
                                              "mi", "lo", "ven", "cion", "tro", "pa", "bra", "li", "ci", "do", "tan", "es",
                                              "ter", "mos", "gen", "ña", "tú", "ré"};
        QSet<QString> vistas(PalabrasComunes().cbegin(), PalabrasComunes().cend());
        Prosa p;
        while (p.vocabulario.size() < 5000) {
            QString w;
            const int n = std::uniform_int_distribution<int>(2, 4)(rng);
            for (int i = 0; i < n; ++i) w += QString::fromUtf8(silabas[std::uniform_int_distribution<int>(0, 29)(rng)]);
            if (!vistas.contains(w)) {
                vistas.insert(w);
                p.vocabulario.append(w);
            }
        }
        const QStringList& comunes = PalabrasComunes();
        std::uniform_int_distribution<int> cien(0, 99);
        int palabrasEnFrase = 0, frases = 0;
        p.texto.reserve(kGrande + 64);
        while (p.texto.size() < kGrande) {
            QString w = cien(rng) < 75 ? comunes[Zipf(rng, int(comunes.size()))]
                                       : p.vocabulario[Zipf(rng, int(p.vocabulario.size()))];
            if (palabrasEnFrase == 0) w[0] = w[0].toUpper();
            p.texto += w;
            if (++palabrasEnFrase < 6 + cien(rng) % 15) {
                p.texto += cien(rng) < 8 ? QStringLiteral(", ") : QStringLiteral(" ");
            } else {
                palabrasEnFrase = 0;
                p.texto += ++frases % 5 == 0 ? QStringLiteral(".\r\n") : QStringLiteral(". ");
            }
        }
        p.texto.truncate(kGrande);
        return p;
    }();
    return prosa;
}

// Entries in applying order (longest original first) with replacements of other lengths;
// every third one matches letter case.
QList<tEntradaLista> ListaDe(const QStringList& originales) {
    QList<tEntradaLista> lista;
    for (const QString& original : originales) {
        tEntradaLista e;
        e.Original = original;
        const int i = int(lista.size());
        e.Reemplazo = i % 4 == 0 ? original + original.right(1) : i % 4 == 1 ? original.toUpper() + QStringLiteral(" ") + original.left(1)
                      : i % 4 == 2 ? original.left(1) : QStringLiteral("«") + original + QStringLiteral("»");
        e.MayMin = i % 3 == 0;
        lista.append(e);
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const tEntradaLista& a, const tEntradaLista& b) { return a.Original.size() > b.Original.size(); });
    return lista;
}

// The first 1,000 distinct words of the prose, as they stand in it.
const QList<tEntradaLista>& ListaPalabrasDelTexto() {
    static const QList<tEntradaLista> lista = [] {
        QStringList palabras;
        QSet<QString> vistas;
        for (const QString& w : ProsaComun().texto.split(QRegularExpression(QStringLiteral("[ ,.\\r\\n]+")), Qt::SkipEmptyParts))
            if (!vistas.contains(w)) {
                vistas.insert(w);
                palabras.append(w);
                if (palabras.size() == 1000) break;
            }
        return ListaDe(palabras);
    }();
    return lista;
}

const QList<tEntradaLista>& ListaPalabrasCortas() {
    static const QList<tEntradaLista> lista = ListaDe(PalabrasComunes());
    return lista;
}

void MejoraConLista(benchmark::State& state, const QList<tEntradaLista>& lista) {
    const QString& texto = ProsaComun().texto;
    int reemplazos = 0;
    for (auto _ : state) {
        const tResultadoMejora r = MejorarTexto(texto, 1000, 5000, lista);
        reemplazos = r.Reemplazos;
        benchmark::DoNotOptimize(r.Texto.constData());
    }
    state.counters["entries"] = double(lista.size());
    state.counters["replacements"] = reemplazos;
}

void BM_MejoraPalabrasDelTexto(benchmark::State& state) { MejoraConLista(state, ListaPalabrasDelTexto()); }
void BM_MejoraPalabrasCortas(benchmark::State& state) { MejoraConLista(state, ListaPalabrasCortas()); }
BENCHMARK(BM_MejoraPalabrasDelTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MejoraPalabrasCortas)->Unit(benchmark::kMillisecond);

// The fast run against the plain one on the first 20,000 code units of the prose, with both
// lists: the figures above only count when the results are the same.
bool MismoResultadoQueElLiteral() {
    const QString parte = ProsaComun().texto.left(20000);
    for (const QList<tEntradaLista>* lista : {&ListaPalabrasDelTexto(), &ListaPalabrasCortas()}) {
        const tResultadoMejora rapido = MejorarTexto(parte, 1000, 5000, *lista);
        const tResultadoMejora literal = MejorarTextoLiteral(parte, 1000, 5000, *lista);
        if (rapido.Texto != literal.Texto || !(rapido.Seleccion == literal.Seleccion) ||
            rapido.Reemplazos != literal.Reemplazos)
            return false;
    }
    return true;
}

void ImprimirListasReales(const banco::Registro& registro) {
    const auto figura = [&](const char* que, const std::string& run) {
        const double ms = registro.Tiempo(run);
        if (ms >= 0) std::printf("%s: %.1f ms (goal: under 500 ms)%s\n", que, ms, ms < 500 ? "" : "  ** over the goal **");
    };
    figura("fast run, 1,000,000 code units of prose, 1,000 words of the text as a list", "BM_MejoraPalabrasDelTexto");
    figura("fast run, 1,000,000 code units of prose, 166 short common words as a list", "BM_MejoraPalabrasCortas");
    if (registro.Tiempo("BM_MejoraPalabrasDelTexto") >= 0 || registro.Tiempo("BM_MejoraPalabrasCortas") >= 0)
        std::printf("same result as the plain run on the first 20,000 code units with both lists: %s\n",
                    MismoResultadoQueElLiteral() ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    // The plain run over the full text takes over a minute; it runs only when asked for.
    const bool completo = qEnvironmentVariableIsSet("PARLOMIR_BENCH_FULL");
    if (completo)
        benchmark::RegisterBenchmark("BM_MejoraLiteral/1000000", BM_MejoraLiteral)
            ->Arg(kGrande)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    banco::Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    auto buscar = [&](const std::string& base) { return registro.Tiempo(base); };
    const double rapidoGrande = buscar("BM_MejoraRapida/1000000");
    const double rapidoPequeno = buscar("BM_MejoraRapida/100000");
    const double literalPequeno = buscar("BM_MejoraLiteral/100000");
    const double literalDoble = buscar("BM_MejoraLiteral/200000");
    const double literalGrande = buscar("BM_MejoraLiteral/1000000/1000000");
    std::printf("\nfast run, 1,000,000 code units, 1,000 entries: %.1f ms (goal: under 500 ms)\n", rapidoGrande);
    if (literalGrande > 0)
        std::printf("plain run on the same: %.0f ms; plain / fast = %.0f\n", literalGrande, literalGrande / rapidoGrande);
    else
        std::printf("plain run on the full text skipped (over a minute; set PARLOMIR_BENCH_FULL=1 to run it)\n");
    if (rapidoPequeno > 0 && literalPequeno > 0)
        std::printf("plain run on 100,000 code units: %.1f ms; fast run on the same: %.2f ms; plain / fast = %.0f\n",
                    literalPequeno, rapidoPequeno, literalPequeno / rapidoPequeno);
    if (literalPequeno > 0 && literalDoble > 0)
        std::printf("plain run on 200,000 code units: %.1f ms, %.1f times its time on half the text\n", literalDoble,
                    literalDoble / literalPequeno);
    ImprimirListasReales(registro);
    benchmark::Shutdown();
    return 0;
}
