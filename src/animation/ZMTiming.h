#pragma once
// Timing functions: the curve that turns an animation's linear progress into eased progress,
// either a cubic Bezier curve from (0, 0) to (1, 1) like CSS's cubic-bezier(), or steps.
#include "animation/ZMRecords.h"

#include <cstdint>

enum TZMTimingFunctionKind : std::int32_t {
    fkCubicBezier = 0,
    fkSteps = 1,
};

struct TZMTimingFunction {
    TZMTimingFunctionKind Kind;
    union {
        struct {
            std::int32_t Steps;  // fkSteps: number of steps, at least 1
            bool Ceil;           // fkSteps: round each step up (True) or down (False)
        };
        TZMPoint FirstPoint;     // fkCubicBezier: first control point
    };
    TZMPoint SecondPoint;        // fkCubicBezier: second control point
};

// CSS's ease: control points (0.25, 0.1) and (0.25, 1.0).
TZMTimingFunction DefaultTimingFunction();
TZMTimingFunction CubicBezierTimingFunction(float x1, float y1, float x2, float y2);
TZMTimingFunction StepsTimingFunction(std::int32_t steps, bool ceil);

// The eased progress at linear progress T.
double EvaluateTimingFunction(const TZMTimingFunction& function, double T);

// The y of the curve point whose x is T (within 0.0001), found by bisection.
double SolveCubicBezier(const TZMPoint& P1, const TZMPoint& P2, double T);

// The standard cubic Bezier point at parameter t.
TZMPoint BezierPoint(const TZMPoint& P0, const TZMPoint& P1, const TZMPoint& P2, const TZMPoint& P3, float t);
