/*
 * Checks on three clients that the shield's warning lasts exactly as long as the stick is held,
 * and that the aim flag reaches the other players' copies of the rifle.
 */
#include "game/weapons/weapon.h"

#include "game/weapons/rifle_fight.h"

namespace railhead::test {
namespace {

using RifleWarnings = RifleFight;

TEST_F(RifleWarnings, ABrokenShieldWarnsUntilTheReleaseWhateverTheAmmunition) {
    Move(0).shieldActive = true;
    // An active shield with no health counts as broken, while the rifle still has ammunition.
    room[0].Do([&] { Avatar(0, 0).Get<PlayerShield>()->health = 0; });
    Hold(0, true);
    room.cluster.Step();
    const auto shown = [&] {
        // An inactive noAmmo object means no warning, whatever text is left in it.
        return room[0].Do([&] { return huds[0].noAmmo->IsActiveSelf() ? huds[0].warning->GetText() : ""; });
    };
    EXPECT_EQ(shown(), "shield_down");
    room.cluster.Run(0.5s);
    EXPECT_EQ(shown(), "shield_down") << "having ammunition must not dismiss the shield's warning";
    EXPECT_TRUE(room[0].Do([&] { return Rifle(0, 0).soundLayer2.source != nullptr; })) << "the aim sound";

    Hold(0, false);
    room.cluster.Step();
    EXPECT_EQ(shown(), "");
}

TEST_F(RifleWarnings, TheAimFlagFollowsTheStickOnEveryCopy) {
    Hold(0, true);
    room.cluster.Run(0.5s);
    EXPECT_TRUE(room[1].Do([&] { return Rifle(1, 0).isAiming; }));
    Hold(0, false);
    room.cluster.Run(0.5s);
    EXPECT_FALSE(room[0].Do([&] { return Rifle(0, 0).isAiming; })) << "a zero direction is no aim";
    EXPECT_FALSE(room[2].Do([&] { return Rifle(2, 0).isAiming; }));
}

}  // namespace
}  // namespace railhead::test
