#pragma once
// Waiting in tests without assuming the machine's speed.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace prueba {

// Runs the event loop until cond() holds or the time is up; true when it holds.
template <typename F>
bool EsperarQue(F cond, int limiteMs = 60000) {
    QDeadlineTimer limite(limiteMs);
    while (!cond()) {
        if (limite.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace prueba
