/*
 * Pushes characters against walls, steps, slopes and each other by calling Move directly, and
 * compares where they end up. The expected numbers share one measure: a character comes to rest
 * with its middle 0.6 from a wall and 1.2 from another character. Most strides include a small
 * fall, which keeps the character on the ground and lets it count as grounded.
 */
#include "engine/physics/yard.h"

namespace railhead::test {
namespace {

constexpr Vec3 kStart{0, Yard::kFloor, 0};
constexpr Vec3 kFall{0, -0.1f, 0};

Vec3 Walk(CharacterController& character, Vec3 stride, int strides) {
    for (int i = 0; i < strides; ++i) character.Move(stride);
    return character.GetObject().Position();
}

TEST(CharacterController, SlidesAlongAWallOfManyPiecesAndStopsInTheCorner) {
    Yard yard;
    for (float x = -2; x < 12; x += 2) {
        yard.Box("Slab", {x, 4.5f, 0}, {2, 1, 9});
        yard.Box("Wall", {x, 6, 2}, {2, 2, 0.02f});
    }
    yard.Box("End", {10, 6, 0}, {0.02f, 2, 9});
    yard.Zone("Zone", {3, 6, 0}, Vec3(3));
    CharacterController& character = yard.Character(kStart);

    // The wall takes away the sideways part alone: 60 strides of 0.1 still make x = 6, while z
    // ends 0.6 before the face at 1.99. Neither the seams between the pieces nor the zone in the
    // way may cost any distance.
    EXPECT_THAT(Walk(character, Vec3(0.1f, 0, 0.1f) + kFall, 60), IsWithin(2e-3f, Vec3(6, 5, 1.39f)));
    EXPECT_TRUE(character.IsGrounded());
    // Strides of 50 against walls 0.02 thick: the move must be swept, or the character would land
    // beyond them. The end wall's face at 9.99 less 0.6 gives 9.39.
    EXPECT_THAT(Walk(character, {50, 0, 50}, 3), IsWithin(2e-3f, Vec3(9.39f, 5, 1.39f)));
    character.Move(kUp * 0.3f);
    EXPECT_FALSE(character.IsGrounded());
}

TEST(CharacterController, ClimbsOnlyLowStepsAndGentleSlopes) {
    struct Case {
        float height;
        float pitch;
        bool climbs;
    };
    for (const auto& [height, pitch, climbs] :
         {Case{0.25f, 0, true}, Case{0.45f, 0, false}, Case{0.01f, -30, true}, Case{0.01f, -60, false}}) {
        Yard yard;
        yard.Floor();
        // The level box is 20 long and centred at 12, so its edge is at z = 2; the tilted one is
        // centred at 2, so its surface comes out of the floor there.
        const Vec3 center{0, Yard::kFloor + height / 2, pitch == 0 ? 12 : 2};
        yard.Box("Rise", center, {9, height, 20}).SetRotation(Euler(pitch, 0, 0));
        const Vec3 end = Walk(yard.Character(kStart), kForward * 0.1f + kFall, 60);
        // 60 strides reach about z = 6 on level ground, whereas a character that cannot climb is
        // held up near z = 2, well short of 4.
        EXPECT_EQ(end.z > 4, climbs) << height << " " << pitch;
        EXPECT_EQ(end.y > Yard::kFloor + 0.2f, climbs) << height << " " << pitch;
    }
}

TEST(CharacterController, GetsClearOfAnotherOnTheSameSpotWithoutCrossingAWall) {
    Yard yard;
    yard.Floor();
    yard.Box("Wall", {0.7f, 6, 0}, {0.02f, 2, 9});
    CharacterController& other = yard.Character(kStart);
    CharacterController& character = yard.Character(kStart);
    // The wall's face is at 0.69, so getting clear may push the character no further right than
    // 0.09.
    EXPECT_LT(Walk(character, kFall, 3).x, 0.1f);

    const Vec3 away = Walk(character, kForward * 0.1f + kFall, 5);
    EXPECT_NEAR(away.y, Yard::kFloor, 1e-3f);
    EXPECT_GT(glm::distance(away, kStart), 1.19f);

    character.GetObject().SetPosition({-3, 5, 0});
    // Starting at -3, it would reach 0 but is held 1.2 before the other; with that one disabled,
    // the next walk runs on to the wall.
    EXPECT_NEAR(Walk(character, kRight * 0.1f, 30).x, -1.2f, 0.01f);
    other.SetEnabled(false);
    EXPECT_NEAR(Walk(character, kRight * 0.1f, 30).x, 0.09f, 0.01f);
}

// Each client moves only its own character out of the others' copies, so two on one spot must each take
// their own way, or they leave together.
TEST(CharacterController, StepsAsideFromAnotherOnTheSameSpotByItsOwnHeading) {
    for (const float yaw : {0.0f, 90.0f, 200.0f, 250.0f}) {
        Yard yard;
        yard.Floor();
        yard.Character(kStart, "Copy");
        CharacterController& character = yard.Character(kStart);
        character.sideStepYaw = yaw;
        const Vec3 step = Walk(character, kFall, 3) - kStart;
        EXPECT_GT(glm::length(Flat(step)), 1.19f) << yaw;
        // atan2 answers between -180 and 180, so a yaw of 200 has to be compared as -160 and 250
        // as -110.
        EXPECT_NEAR(glm::degrees(std::atan2(step.x, step.z)), yaw > 180 ? yaw - 360 : yaw, 0.5f) << yaw;
    }
}

}  // namespace
}  // namespace railhead::test
