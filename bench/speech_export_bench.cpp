// WAV export of 20,000 words through SpFileStream against the espeak-ng program writing
// the same text (-w). Goals: 22 kHz 16-bit within 1.15x of espeak-ng's time; 8 kHz 8-bit
// and 48 kHz 16-bit (resampled with soxr) within 1.3x.
#include "platform/audio/SalidaNula.h"
#include "platform/speech/SpVoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

namespace {

constexpr int Palabras = 20000;

QString TextoIngles() {
    static const char* lista[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog",
                                  "while", "reading", "several", "long", "stories", "about", "rivers",
                                  "mountains", "and", "quiet", "villages", "near", "the", "sea"};
    std::mt19937 azar(11);
    QString t;
    for (int i = 0; i < Palabras; ++i) {
        t += QString::fromLatin1(lista[azar() % std::size(lista)]);
        t += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return t;
}

QTemporaryDir* dir = nullptr;
double segundosEspeak = 0;
std::map<int, double> segundosExportar;   // by format type

double Medir(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Guardar(double& mejor, double s) {
    mejor = mejor == 0 ? s : std::min(mejor, s);
}

// Each round runs espeak-ng and the three exports in turn, so that a machine busy with
// other work slows them alike; the best round of each counts.
void EspeakNgYExportaciones(benchmark::State& state) {
    const QString texto = dir->filePath("t.txt");
    QFile f(texto);
    f.open(QIODevice::WriteOnly);
    f.write(TextoIngles().toUtf8());
    f.close();
    const std::string orden =
        "espeak-ng -v en-us -w " + dir->filePath("e.wav").toStdString() + " -f " + texto.toStdString();

    platform::SpVoice voz(std::make_unique<platform::audio::SalidaNula>(0));
    const platform::SpObjectTokens voces = voz.GetVoices();
    for (int i = 0; i < voces.Count(); ++i)
        if (voces.Item(i).GetDescription(0) == u"eSpeak NG - English (America)") voz.SetVoice(voces.Item(i));
    // As the main window exports: the whole text wrapped in relative rate and pitch tags.
    const QString marcado = QStringLiteral("<volume level=\"100\"><rate speed=\"0\"><pitch middle=\"0\">") +
                            TextoIngles() + QStringLiteral("</pitch></rate></volume>");
    for (auto _ : state) {
        const double total = Medir([&] {
            Guardar(segundosEspeak, Medir([&] {
                        if (std::system(orden.c_str()) != 0) state.SkipWithError("espeak-ng failed");
                    }));
            // For comparison: the same speech to the null sink, without a file.
            Guardar(segundosExportar[0], Medir([&] { voz.Speak(marcado, platform::SVSFDefault); }));
            for (int tipo : {22, 4, 38}) {
                Guardar(segundosExportar[tipo], Medir([&] {
                            platform::SpFileStream flujo;
                            flujo.Format.Type = tipo;
                            flujo.Open(dir->filePath(QStringLiteral("x%1.wav").arg(tipo)), 3, true);
                            voz.SetAudioOutputStream(&flujo);
                            voz.Speak(marcado, platform::SVSFDefault);
                            voz.SetAudioOutputStream(nullptr);
                            flujo.Close();
                        }));
            }
        });
        state.SetIterationTime(total);
    }
}

BENCHMARK(EspeakNgYExportaciones)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporal;
    dir = &temporal;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const struct {
        int tipo;
        const char* nombre;
        double meta;
    } formatos[] = {{22, "22 kHz 16-bit", 1.15}, {4, "8 kHz 8-bit", 1.3}, {38, "48 kHz 16-bit", 1.3}};
    if (segundosExportar[0] > 0)
        std::printf("speaking the same text to the null sink (no file): %.2f s\n", segundosExportar[0]);
    for (const auto& f : formatos) {
        const double s = segundosExportar[f.tipo];
        if (s > 0 && segundosEspeak > 0)
            std::printf("export %d words to %s: %.2f s, espeak-ng -w %.2f s, ratio %.2fx (goal <= %.2fx)\n",
                        Palabras, f.nombre, s, segundosEspeak, s / segundosEspeak, f.meta);
    }
    return 0;
}
