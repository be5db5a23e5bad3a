// What the user waits for when pressing Speak on a large memo: the main window's Speak
// handler (scbHablarClick on a real TfVnPrincipal, offscreen, text improvement off) from the
// call to the first block of audio at the sink (the null sink at real time), and how long the
// handler holds the GUI thread, on 1 MB and 10 MB memos; then the process's peak memory
// after speaking the 10 MB memo for a while. Goals: first audio <= 30 ms, GUI thread held
// <= 50 ms, peak memory < 200 MB.
#include "SalidaMedida.h"
#include "app/QeFunciones.h"
#include "main_window/VnPrincipal.h"
#include "platform/speech/SpVoice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

using banco::Reloj;

void Escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(datos);
}

// Installed-data, user and list folders with an English language file, as at start-up.
struct Entorno {
    QTemporaryDir arc, usuario, comun, appdata;
    Entorno() {
        qputenv("PARLOMIR_APPDATA", appdata.path().toUtf8());
        qputenv("PARLOMIR_SERVER", "http://127.0.0.1:1");
        CarpetaARC = arc.path() + u'/';
        CarpetaUsuario = usuario.path() + u'/';
        CarpetaComun = comun.path() + u'/';
        NombrePrograma = QStringLiteral("Parlomir");
        VersionPrograma = QStringLiteral("1.0");
        Escribir(CarpetaARC + QStringLiteral("LgAll.ini"), "English=EN\n");
        const QByteArray textos = "[Main]\nSpeech=Speak\nSpeechError=The text could not be read aloud.\n";
        Escribir(CarpetaARC + QStringLiteral("LgEN.ini"), textos);
        for (const char* bandera : {"LgEN.png", "LgALL.png"}) {
            QImage imagen(64, 45, QImage::Format_ARGB32);
            imagen.fill(Qt::gray);
            imagen.save(CarpetaARC + QLatin1String(bandera), "PNG");
        }
        IdiomaActual = QStringLiteral("EN");
        IdiomaCargado = false;
        TextosIdioma = new QStringList(QString::fromUtf8(textos).split(u'\n'));
    }
};

QString Memo(qsizetype largo) {
    const QString frase = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank. ");
    QString texto;
    texto.reserve(largo + 200);
    for (int i = 0; texto.size() < largo; ++i) {
        texto += frase;
        if (i % 8 == 7) texto += QStringLiteral("\r\n");
    }
    return texto;
}

struct Cifras {
    double primera = 0;   // worst time to the first block
    double bloqueo = 0;   // worst time the handler held the GUI thread
    double lectura = 0;   // worst time of reading the memo's text once (part of the above)
    double editada = 0;   // worst time of reading it after a one-character edit
};
Cifras cifras1, cifras10;

TfVnPrincipal* ventana = nullptr;
banco::SalidaMedida* medida = nullptr;

void PrimerAudio(benchmark::State& state, qsizetype largo, Cifras* cifras) {
    ventana->mTexto->SetText(Memo(largo));
    ventana->mTexto->Seleccionar(0, 0);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        const auto t0 = Reloj::now();
        benchmark::DoNotOptimize(ventana->mTexto->Text());
        cifras->lectura = std::max(cifras->lectura, std::chrono::duration<double>(Reloj::now() - t0).count());
    }
    for (const qsizetype donde : {largo / 2, largo / 3, largo - 5}) {
        ventana->mTexto->Seleccionar(int(donde), 0);
        ventana->mTexto->SetSelText(QStringLiteral("x"));
        const auto t0 = Reloj::now();
        benchmark::DoNotOptimize(ventana->mTexto->Text());
        cifras->editada = std::max(cifras->editada, std::chrono::duration<double>(Reloj::now() - t0).count());
    }
    ventana->mTexto->Seleccionar(0, 0);
    for (auto _ : state) {
        medida->Olvidar();
        const auto t0 = Reloj::now();
        ventana->scbHablarClick();
        const auto t1 = Reloj::now();
        const double s = std::chrono::duration<double>(medida->EsperarPrimera() - t0).count();
        state.SetIterationTime(s);
        cifras->primera = std::max(cifras->primera, s);
        cifras->bloqueo = std::max(cifras->bloqueo, std::chrono::duration<double>(t1 - t0).count());
        // Let it speak a little, then stop as the Stop button does.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ventana->spvVoz->Speak(QString(), platform::SVSFPurgeBeforeSpeak);
        ventana->spvVozEndStream(0, QVariant(QString()));
        QCoreApplication::processEvents();
    }
}

double PicoMemoriaMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PARLOMIR_AUDIO", "null");
    QApplication app(argc, argv);
    Entorno entorno;
    auto principal = std::make_unique<TfVnPrincipal>();
    principal->show();
    ventana = principal.get();
    // Text improvement is its own synchronous step, timed by its own benchmark.
    ventana->sccbCorreccion->SetChecked(false);
    if (VozSeleccionada.Idioma.isEmpty()) {
        std::fprintf(stderr, "no voice: the first-audio figures cannot be measured\n");
        return 1;
    }
    // The window's voice, on a sink that notes its first block; the handler speaks through it.
    auto salida = std::make_unique<banco::SalidaMedida>();
    medida = salida.get();
    platform::SpVoice* propia = ventana->spvVoz;
    auto voz = std::make_unique<platform::SpVoice>(std::move(salida));
    voz->SetEventInterests(propia->EventInterests());
    voz->SetVoice(propia->Voice());
    ventana->spvVoz = voz.get();

    benchmark::RegisterBenchmark("Hablar/1MB", PrimerAudio, 1'000'000, &cifras1)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Hablar/10MB", PrimerAudio, 10'000'000, &cifras10)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double pico = PicoMemoriaMB();
    ventana->spvVoz = propia;
    for (const auto& [nombre, c] : {std::pair{"1 MB", cifras1}, std::pair{"10 MB", cifras10}}) {
        std::printf("speaking from the window, %s memo: first audio worst %.1f ms (goal <= 30 ms), "
                    "GUI thread held worst %.1f ms (goal <= 50 ms); reading the memo's text once takes %.1f ms, "
                    "after a one-character edit %.1f ms\n",
                    nombre, c.primera * 1000, c.bloqueo * 1000, c.lectura * 1000, c.editada * 1000);
    }
    std::printf("speaking a 10 MB memo: peak memory %.0f MB (goal < 200 MB)\n", pico);
    return 0;
}
