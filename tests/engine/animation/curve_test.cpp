/*
 * Checks that a curve meets its keys, stays between them, holds its end values outside them and
 * refuses two keys at one time.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace railhead::test {
namespace {

TEST(Curve, MeetsItsKeysHoldsItsEndsAndNeverOvershoots) {
    const Curve curve{{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}};

    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(5), 0);
    for (float time = 0; time < 2; time += 0.01f) {
        // Equal to its clamped self means within 0 to 1, the lowest and highest key.
        EXPECT_EQ(curve.Evaluate(time), Clamp01(curve.Evaluate(time))) << time;
    }
    // A quarter of the way from 10 to 20.
    EXPECT_FLOAT_EQ(Curve({{1, 10}, {3, 20}}).Evaluate(1.5f), 12.5f);
    EXPECT_THROW(Curve({{1, 0}, {1, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace railhead::test
