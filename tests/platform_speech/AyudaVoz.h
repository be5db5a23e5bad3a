#pragma once
// Shared helpers of the speech tests: the null sink at high speed, waiting with the event
// loop running, and a recorder of a voice's events.
#include "platform/speech/SpVoice.h"
#include "support/Esperar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <vector>

namespace prueba {

// Every voice made after this uses the null sink, `velocidad` times faster than real time.
inline void UsarSalidaNula(int velocidad = 20) {
    qputenv("PARLOMIR_AUDIO", "null");
    qputenv("PARLOMIR_AUDIO_SPEED", QByteArray::number(velocidad));
}

struct Palabra {
    int corriente;
    qlonglong posicionFlujo;
    int inicio;
    int largo;
};

// Records everything a voice reports.
struct Registro {
    explicit Registro(platform::SpVoice& voz) {
        QObject::connect(&voz, &platform::SpVoice::Word, [this](int c, const QVariant& p, int i, int l) {
            palabras.push_back({c, p.toLongLong(), i, l});
        });
        QObject::connect(&voz, &platform::SpVoice::AudioLevel, [this](int, const QVariant&, int n) {
            niveles.push_back(n);
        });
        QObject::connect(&voz, &platform::SpVoice::EndStream, [this](int c, const QVariant&) {
            finales.push_back(c);
        });
        QObject::connect(&voz, &platform::SpVoice::Rehusada, [this](int c) { rehusadas.push_back(c); });
    }
    std::vector<Palabra> palabras;
    std::vector<int> niveles;
    std::vector<int> finales;
    std::vector<int> rehusadas;
};

}  // namespace prueba
