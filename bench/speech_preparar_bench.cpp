// Time to make a 1 MB memo ready to speak: the markup string built from the memo text (with
// the escapes the text needs, or literal text) and the check the voice makes before queuing
// it. Plain prose, real speech markup, HTML, and texts built to make a backtracking search
// slow (processing instructions and CDATA sections never closed, unterminated attribute
// values, lone references). Goal: well under a second for any content (<= 250 ms).
#include "platform/speech/MarcadoSapi.h"
#include "speech/HablaTexto.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr qsizetype UnMega = 1'000'000;

const std::map<std::string, QString>& Textos() {
    static const std::map<std::string, QString> textos = [] {
        auto repetir = [](const QString& trozo) { return trozo.repeated(UnMega / trozo.size() + 1).left(UnMega); };
        std::map<std::string, QString> t;
        t["prose"] = repetir(QStringLiteral("The quick brown fox jumps over the lazy dog, and so on. "));
        t["speech markup"] = repetir(QStringLiteral("<volume level=\"50\">quiet</volume> <rate speed=\"2\">fast</rate>. "));
        t["HTML"] = repetir(QStringLiteral("<p>Some <b>bold</b> text&nbsp;here<br></p>\r\n"));
        t["<?a x"] = repetir(QStringLiteral("<?a x"));
        t["<![CDATA[x"] = repetir(QStringLiteral("<![CDATA[x"));
        t["<a b='x"] = repetir(QStringLiteral("<a b='x"));
        t["<!--x"] = repetir(QStringLiteral("<!--x"));
        t["&#x"] = repetir(QStringLiteral("&#x"));
        t["if x<y>z"] = repetir(QStringLiteral("if x<y>z then "));
        return t;
    }();
    return textos;
}

std::map<std::string, double> peor, peorCpu;

// CPU time of this thread: on a loaded machine it tells the work apart from the waiting.
double SegundosCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void Preparar(benchmark::State& state, const std::string& clave) {
    const QString& memo = Textos().at(clave);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = SegundosCpu();
        const tTextoHabla h = PrepararTextoHabla(memo, 0, 0, 100, 0, 0);
        // What the voice does with the string before it queues it.
        if (h.Cuerpo.Fallo < 0) benchmark::DoNotOptimize(platform::speech::ComprobarMarcado(h.Texto));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        peor[clave] = std::max(peor[clave], s);
        peorCpu[clave] = std::max(peorCpu[clave], SegundosCpu() - c0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const auto& [clave, texto] : Textos())
        benchmark::RegisterBenchmark(("Preparar/" + clave).c_str(), Preparar, clave)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [clave, s] : peor)
        std::printf("preparing a 1 MB memo for speech (%s): worst %.1f ms, CPU %.1f ms (goal <= 250 ms)\n",
                    clave.c_str(), s * 1000, peorCpu[clave] * 1000);
    return 0;
}
