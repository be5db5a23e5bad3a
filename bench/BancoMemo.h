#pragma once
// Shared by the import benchmarks: the main window's memo (its size, shown on the offscreen
// platform), into which a text is put as the import puts it, and the wait until the memo has
// painted it: what the user waits for after choosing a file.
#include "BancoFiguras.h"
#include "platform/memo/TMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace banco {

class MemoVisible : public QObject {
public:
    MemoVisible() {
        memo_.resize(766, 427);
        memo_.show();
        memo_.viewport()->installEventFilter(this);
        Reiniciar();
    }

    // As the import does: the update begins, the text is set, the update ends; then the
    // memo paints it.
    void Importar(const QString& texto) {
        memo_.BeginUpdate();
        memo_.SetText(texto);
        memo_.EndUpdate();
        EsperarPintura();
    }

    // Back to a short text typed before the import (outside the measured time).
    void Reiniciar() {
        memo_.SetText(QStringLiteral("A short text typed before the import."));
        EsperarPintura();
    }

    // Scrolls to the middle of the text and waits for the paint.
    void IrAlMedio() {
        memo_.verticalScrollBar()->setValue(memo_.verticalScrollBar()->maximum() / 2);
        EsperarPintura();
    }

    vcl::TMemo& Memo() { return memo_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) pintado_ = true;
        return false;
    }

private:
    void EsperarPintura() {
        pintado_ = false;
        memo_.viewport()->update();
        QElapsedTimer reloj;
        reloj.start();
        while (!pintado_ && reloj.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!pintado_) qFatal("the memo was not painted");
    }

    vcl::TMemo memo_;
    bool pintado_ = false;
};

// One benchmark run of an import into the painted memo: `leer` reads the document (timed with
// the memo's setting and painting); the memo is emptied between iterations, untimed.
template <class Leer>
void ImportarAlMemo(benchmark::State& state, Leer leer) {
    MemoVisible memo;
    for (auto _ : state) {
        state.PauseTiming();
        memo.Reiniciar();
        state.ResumeTiming();
        memo.Importar(leer());
    }
    state.counters["memo_chars"] = double(memo.Memo().TextLength());
}

// Runs the benchmarks inside an application object (offscreen unless another platform is
// asked for), which the memo needs, and prints the figures.
inline int EjecutarConMemo(int argc, char** argv, const std::vector<Figura>& figuras) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    return Ejecutar(argc, argv, figuras);
}

}  // namespace banco
