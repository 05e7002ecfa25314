/*
 * Checks that a curve can be asked by time, by distance and by nearest point, and that the three
 * agree, since a cart moves by turning its position into a distance, adding a step and turning it
 * back.
 */
#include "engine/navigation/bezier_curve.h"

#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

// Symmetric about the middle anchor, which therefore lies at time 0.5 and takes its direction from
// its neighbours: (20, 10) - (-20, -10) is along (2, 1).
constexpr Vec3 kAnchors[] = {{-20, 5, -30}, {-20, 5, -10}, {0, 5, 0}, {20, 5, 10}, {20, 5, 30}};

TEST(BezierCurve, RunsThroughItsAnchorsWithTimeAsDistanceOverLength) {
    const auto curve = BezierCurve::Through(kAnchors);
    for (const Vec3 anchor : kAnchors) {
        EXPECT_THAT(curve.PointAtTime(curve.ClosestTime(anchor)), IsWithin(1e-4f, anchor));
    }
    EXPECT_THAT(curve.PointAtTime(0.5f), IsWithin(1e-3f, kAnchors[2]));
    EXPECT_THAT(curve.RotationAtDistance(curve.Length() / 2) * kForward,
                IsWithin(1e-2f, Normalized(Vec3(2, 0, 1))));

    // With three control points on one spot the plain cubic gives 8 * 0.25³ = 0.125 at a quarter;
    // measured by distance it must be 2.
    const Vec3 uneven[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {8, 0, 0}};
    EXPECT_THAT(BezierCurve(uneven).PointAtTime(0.25f), IsWithin(1e-4f, Vec3(2, 0, 0)));
    EXPECT_THROW(BezierCurve(std::span(kAnchors)), std::invalid_argument);
}

TEST(BezierCurve, TinyStepsFromTheClosestPointAddUpAndEndExactly) {
    const auto curve = BezierCurve::Through(kAnchors);
    for (const auto& [step, endTime] : {std::pair(0.004f, 1.0f), std::pair(-0.004f, 0.0f)}) {
        Vec3 cart = curve.PointAtTime(0.5f);
        int steps = 0;
        // The end time is compared exactly, so the curve must clamp to it. The cap stops the loop
        // if a step is lost to rounding and the cart stands still.
        for (; curve.ClosestTime(cart) != endTime && steps < 20'000; ++steps) {
            cart = curve.PointAtDistance(curve.ClosestDistance(cart) + step);
        }
        EXPECT_NEAR(steps * 0.004f, curve.Length() / 2, 0.05f);
    }
}

}  // namespace
}  // namespace railhead::test
