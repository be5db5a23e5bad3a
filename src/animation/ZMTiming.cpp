#include "animation/ZMTiming.h"

#include <cmath>

namespace {

// Enough halvings to reach the end of a double's precision; a curve whose x is not monotonic
// (control points with x outside 0..1) may never come within the tolerance and stops here.
constexpr int MaxBisecciones = 64;

}  // namespace

TZMTimingFunction CubicBezierTimingFunction(float x1, float y1, float x2, float y2) {
    TZMTimingFunction f{};
    f.Kind = fkCubicBezier;
    f.FirstPoint = MakeZMPoint(x1, y1);
    f.SecondPoint = MakeZMPoint(x2, y2);
    return f;
}

TZMTimingFunction DefaultTimingFunction() {
    return CubicBezierTimingFunction(0.25f, 0.1f, 0.25f, 1.0f);
}

TZMTimingFunction StepsTimingFunction(std::int32_t steps, bool ceil) {
    TZMTimingFunction f{};
    f.Kind = fkSteps;
    f.Steps = steps;
    f.Ceil = ceil;
    return f;
}

TZMPoint BezierPoint(const TZMPoint& P0, const TZMPoint& P1, const TZMPoint& P2, const TZMPoint& P3, float t) {
    const long double tt = t;
    const long double u = 1.0L - tt;
    const long double a = u * u * u, b = 3.0L * tt * u * u, c = 3.0L * tt * tt * u, d = tt * tt * tt;
    TZMPoint r{};
    for (int i = 0; i < 2; ++i)
        r.V[i] = static_cast<float>(a * P0.V[i] + b * P1.V[i] + c * P2.V[i] + d * P3.V[i]);
    return r;
}

double SolveCubicBezier(const TZMPoint& P1, const TZMPoint& P2, double T) {
    const TZMPoint P0 = MakeZMPoint(0, 0);
    const TZMPoint P3 = MakeZMPoint(1, 1);
    double lo = 0.0, hi = 1.0;
    double mid = (lo + hi) / 2;
    TZMPoint punto = BezierPoint(P0, P1, P2, P3, static_cast<float>(mid));
    for (int vuelta = 0; vuelta < MaxBisecciones && std::fabs(punto.X - T) > 0.0001; ++vuelta) {
        if (T > punto.X) lo = mid;
        else hi = mid;
        mid = (lo + hi) / 2;
        punto = BezierPoint(P0, P1, P2, P3, static_cast<float>(mid));
    }
    return punto.Y;
}

double EvaluateTimingFunction(const TZMTimingFunction& function, double T) {
    switch (function.Kind) {
    case fkCubicBezier:
        return SolveCubicBezier(function.FirstPoint, function.SecondPoint, T);
    case fkSteps: {
        // Fewer than one step would divide by zero; such a function jumps in one step.
        const int pasos = function.Steps < 1 ? 1 : function.Steps;
        const double escalon = function.Ceil ? std::ceil(pasos * T) : std::floor(pasos * T);
        return escalon / pasos;
    }
    default:
        return T;
    }
}
