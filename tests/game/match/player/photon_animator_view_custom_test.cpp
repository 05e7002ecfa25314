/*
 * Checks the byte encodings of animator values by comparing the byte sent and the float read back
 * for each sample.
 */
#include "game/match/player/photon_animator_view_custom.h"

#include <gtest/gtest.h>

#include <limits>

namespace railhead {
namespace {

using View = PhotonAnimatorViewCustom;

TEST(AnimatorStream, SpeedsTravelInHundredthsRoundedDownAndWrapPastTheirRange) {
    // A speed of 3 is 300 hundredths, which wraps past 256 to 44 and so comes back as 0.44.
    const struct {
        float sent;
        std::uint8_t byte;
        float received;
    } speeds[] = {{1.234f, 123, 1.23f}, {0, 0, 0}, {2.55f, 255, 2.55f}, {3, 44, 0.44f}};
    for (const auto& speed : speeds) {
        SCOPED_TRACE(speed.sent);
        EXPECT_EQ(View::FloatToByte(speed.sent), speed.byte);
        EXPECT_FLOAT_EQ(View::ByteToFloat(speed.byte), speed.received);
    }
}

TEST(AnimatorStream, AimBlendsTravelFromMinusOneAndANumberThatIsNoneTravelsAsNought) {
    // One is added before scaling, so -0.5 becomes 0.5 and travels as 50.
    const struct {
        float sent;
        std::uint8_t byte;
        float received;
    } blends[] = {{-0.5f, 50, -0.5f}, {-1, 0, -1}, {0.999f, 199, 0.99f}, {1.55f, 255, 1.55f}};
    for (const auto& blend : blends) {
        SCOPED_TRACE(blend.sent);
        EXPECT_EQ(View::FloatToByteRange(blend.sent), blend.byte);
        EXPECT_FLOAT_EQ(View::ByteToFloatRange(blend.byte), blend.received);
    }
    // Neither value has an integer to convert to, so both encodings must give byte 0.
    EXPECT_EQ(View::FloatToByteRange(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(View::FloatToByte(std::numeric_limits<float>::infinity()), 0);
}

}  // namespace
}  // namespace railhead
