// Timing curves.
#include "animation/ZMTiming.h"

#include <gtest/gtest.h>
#include <cmath>

TEST(ZMTiming, DefaultCurveIsCssEase) {
    const TZMTimingFunction ease = DefaultTimingFunction();
    EXPECT_EQ(ease.Kind, fkCubicBezier);
    EXPECT_NEAR(EvaluateTimingFunction(ease, 0.5), 0.802, 0.002);
    EXPECT_NEAR(EvaluateTimingFunction(ease, 0.25), 0.408, 0.002);
    EXPECT_NEAR(EvaluateTimingFunction(ease, 0.9), 0.994, 0.002);
    // Eased progress never runs backwards on this curve.
    double anterior = 0;
    for (int i = 1; i < 100; ++i) {
        const double y = EvaluateTimingFunction(ease, i / 100.0);
        EXPECT_GE(y, anterior - 1e-4);
        anterior = y;
    }
}

TEST(ZMTiming, LinearControlPointsGiveTheProgressItself) {
    // With control points (0,0) and (1,1) the curve is the diagonal, so the solved output must
    // equal t to within 0.0002.
    const TZMTimingFunction lineal = CubicBezierTimingFunction(0, 0, 1, 1);
    for (double t : {0.1, 0.33, 0.5, 0.8}) EXPECT_NEAR(EvaluateTimingFunction(lineal, t), t, 0.0002);
}

TEST(ZMTiming, StepsRoundUpOrDown) {
    const struct {
        bool ceil;
        double t;
        double esperado;
    } casos[] = {{true, 0.1, 0.25}, {true, 0.5, 0.5}, {true, 0.51, 0.75}, {false, 0.3, 0.25}, {false, 0.99, 0.75}, {false, 0.1, 0.0}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(EvaluateTimingFunction(StepsTimingFunction(4, c.ceil), c.t), c.esperado) << c.t;
}

TEST(ZMTiming, FewerThanOneStepIsOneStep) {
    // A count of 0 or -2 acts as a single step: rounding up lifts t = 0.3 to 1.0, and rounding
    // down drops it to 0.
    EXPECT_DOUBLE_EQ(EvaluateTimingFunction(StepsTimingFunction(0, true), 0.3), 1.0);
    EXPECT_DOUBLE_EQ(EvaluateTimingFunction(StepsTimingFunction(-2, false), 0.3), 0.0);
}

TEST(ZMTiming, BisectionEndsOnCurvesItCannotSolve) {
    // x is not monotonic here, and no parameter gives x = 2: both must still return.
    const double y = EvaluateTimingFunction(CubicBezierTimingFunction(-2, 0, 3, 1), 0.5);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_TRUE(std::isfinite(EvaluateTimingFunction(DefaultTimingFunction(), 2.0)));
}

TEST(ZMTiming, BezierPointRunsFromFirstToLastPoint) {
    const TZMPoint a = MakeZMPoint(0, 0), b = MakeZMPoint(1, 3), c = MakeZMPoint(2, -1), d = MakeZMPoint(4, 4);
    EXPECT_FLOAT_EQ(BezierPoint(a, b, c, d, 0).Y, 0);
    EXPECT_FLOAT_EQ(BezierPoint(a, b, c, d, 1).X, 4);
    // At the middle: (P0 + 3 P1 + 3 P2 + P3) / 8.
    EXPECT_FLOAT_EQ(BezierPoint(a, b, c, d, 0.5f).X, (0 + 3 + 6 + 4) / 8.0f);
    EXPECT_FLOAT_EQ(BezierPoint(a, b, c, d, 0.5f).Y, (0 + 9 - 3 + 4) / 8.0f);
}
