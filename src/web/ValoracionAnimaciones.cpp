/*
 * Gives the rating page's statistics controls their start positions outside the group box and
 * slides them in with delayed animations on "Top". Every animation started is tracked in a shared
 * list, so repositioning can stop those still running before placing the controls.
 */
#include "web/ValoracionAnimaciones.h"

#include "animation/ZMAnimation.h"
#include "animation/ZMProperties.h"

namespace {

const QString Top = QStringLiteral("Top");

// A slide-in animation that keeps the list of those still running up to date, whoever ends it
// (the engine when it finishes, or a destroyed target).
class AnimacionValoracion : public TZMPropertyAnimation {
public:
    using TZMPropertyAnimation::TZMPropertyAnimation;
    // Leaving the list on destruction keeps EnCurso free of freed pointers, whichever way the
    // animation ends.
    ~AnimacionValoracion() override { std::erase(EnCurso(), this); }

    static std::vector<AnimacionValoracion*>& EnCurso() {
        static std::vector<AnimacionValoracion*> enCurso;
        return enCurso;
    }
};

// Stops the slide-in still running, so that it cannot move a control after it was put back.
void DetenerAnimacionesValoracion() {
    // A copy is walked: if stopping frees an animation, its destructor erases it from EnCurso
    // while the loop is running.
    const std::vector<AnimacionValoracion*> enCurso = AnimacionValoracion::EnCurso();
    for (AnimacionValoracion* a : enCurso) a->Stop();
}

}  // namespace

std::vector<tPosicionValoracion> PosicionarValoracionesDatos(int altoGrupo) {
    std::vector<tPosicionValoracion> posiciones;
    posiciones.push_back({QStringLiteral("sclValorTitulo"), -20});
    for (int k = 1; k <= 5; ++k) posiciones.push_back({QStringLiteral("sciEstrella") + QString::number(k), -50});
    for (int k = 1; k <= 5; ++k)
        posiciones.push_back({QStringLiteral("scpValorVotos") + QString::number(k), altoGrupo + 5});
    posiciones.push_back({QStringLiteral("lValorVotosTotal"), altoGrupo + 5});
    return posiciones;
}

std::vector<tAnimacionValoracion> AnimacionesValoracion() {
    constexpr double duracion = 0.5;
    constexpr double paso = 0.25;
    std::vector<tAnimacionValoracion> animaciones;
    double retraso = 0;
    // Stars start 0.25 s apart, with delays 0, 0.25, 0.5, 0.75 and 1.0, and each lasts 0.5 s.
    for (int k = 1; k <= 5; ++k) {
        animaciones.push_back({QStringLiteral("sciEstrella") + QString::number(k), 56, retraso, duracion});
        retraso += paso;
    }
    retraso = 0;
    int top = 112;
    // Bars go from 5 down to 1 and end at tops 112, 134, 156, 178 and 200, with the same staggered
    // delays.
    for (int k = 5; k >= 1; --k) {
        animaciones.push_back({QStringLiteral("scpValorVotos") + QString::number(k), top, retraso, duracion});
        retraso += paso;
        top += 22;
    }
    // After both loops retraso is 1.25, so the total and the title start together, halfway through
    // the last star and bar.
    animaciones.push_back({QStringLiteral("lValorVotosTotal"), 234, retraso, duracion});
    animaciones.push_back({QStringLiteral("sclValorTitulo"), 38, retraso, duracion});
    return animaciones;
}

void PosicionarValoracionesEn(const tBuscarControl& buscar, int altoGrupo) {
    DetenerAnimacionesValoracion();
    for (const tPosicionValoracion& p : PosicionarValoracionesDatos(altoGrupo))
        if (QObject* control = buscar(p.Objetivo)) ZMSetValue(control, Top, TZMValue(std::int32_t(p.Top)));
}

void IniciarAnimacionesValoracion(const tBuscarControl& buscar) {
    for (const tAnimacionValoracion& a : AnimacionesValoracion()) {
        QObject* control = buscar(a.Objetivo);
        if (!control) continue;
        auto* animacion = new AnimacionValoracion(control, Top, TZMValue(std::int32_t(a.TopFinal)));
        // It is listed before it starts, so DetenerAnimacionesValoracion can reach it from the
        // outset.
        AnimacionValoracion::EnCurso().push_back(animacion);
        animacion->SetDelay(a.Retraso);
        animacion->SetDuration(a.Duracion);
        animacion->Start();
    }
}
