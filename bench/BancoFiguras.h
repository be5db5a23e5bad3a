#pragma once
// Shared by the benchmarks that print their figures with their goals: a console reporter
// that keeps each run's time, and the lines printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace banco {

class Registro : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) tiempos_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    // The time of a run by its name without options ("BM_x/100000" for
    // "BM_x/100000/iterations:1"), in the run's unit; -1 when it did not run.
    double Tiempo(const std::string& base) const {
        for (const auto& [nombre, tiempo] : tiempos_)
            if (nombre == base || nombre.rfind(base + "/", 0) == 0) return tiempo;
        return -1.0;
    }

private:
    std::map<std::string, double> tiempos_;
};

// A figure: the run, what it measures and its goal in milliseconds.
struct Figura {
    std::string run;
    std::string que;
    double objetivoMs;
};

inline void ImprimirFiguras(const Registro& registro, const std::vector<Figura>& figuras) {
    std::printf("\n");
    for (const Figura& f : figuras) {
        const double ms = registro.Tiempo(f.run);
        if (ms < 0) continue;
        std::printf("%s: %.1f ms (goal: under %.0f ms)%s\n", f.que.c_str(), ms, f.objetivoMs,
                    ms < f.objetivoMs ? "" : "  ** over the goal **");
    }
    std::fflush(stdout);
}

// Runs the benchmarks of the program and prints the figures (times in milliseconds).
inline int Ejecutar(int argc, char** argv, const std::vector<Figura>& figuras) {
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    ImprimirFiguras(registro, figuras);
    benchmark::Shutdown();
    return 0;
}

}  // namespace banco
