/*
 * Checks refills, the doubled capacity and the HUD counter by setting a PlayerAmmo's fields
 * directly and reading the result. The fixture supplies the room, the avatars and the HUDs.
 */
#include "game/match/player/player_ammo.h"

#include "game/weapons/rifle_fight.h"

namespace railhead::test {
namespace {

using Ammunition = RifleFight;

TEST_F(Ammunition, RefillsAddAWholePartOfTheCapacityAndNeverOverfill) {
    struct Case {
        float capacity;
        float left;
        float rate;
        float after;
    };
    // The gain is capacity divided by rate, without its fraction: 100 / 8 is 12.5, so 50 becomes
    // 62. The fourth case gains 20 where the division gives 40, and the last stops at 100 rather
    // than 102.
    const Case cases[] = {
        {100, 50, 25, 54}, {100, 50, 8, 62}, {30, 10, 25, 11}, {1000, 10, 25, 30}, {100, 98, 25, 100},
    };
    PlayerAmmo& ammo = Ammo(0);
    for (const Case& test : cases) {
        room[0].Do([&] {
            ammo.maxAmmo = test.capacity;
            ammo.currentAmmo = test.left;
            ammo.ReplenishAmmo(test.rate);
        });
        EXPECT_EQ(ammo.currentAmmo, test.after) << test.capacity << " " << test.left << " " << test.rate;
    }
    EXPECT_TRUE(ammo.IsAmmoFull());

    room[0].Do([&] {
        // Less than one round is left, and the shot must still end at empty.
        ammo.currentAmmo = 0.4f;
        ammo.DecreaseAmmo();
    });
    EXPECT_TRUE(ammo.IsAmmoEmpty());
}

TEST_F(Ammunition, TheUltimateDoublesTheCapacityAndItsEndCutsTheSupplyBackDown) {
    PlayerAmmo& ammo = Ammo(0);
    // The second pass doubles the same object again, so it reaches 200 only if the first restored
    // the capacity to 100.
    for (const auto& [left, after] : {std::pair(150.0f, 100.0f), std::pair(60.0f, 60.0f)}) {
        room[0].Do([&] {
            ammo.DoubleAmmoCapacity();
            ammo.RestoreAmmo();
        });
        EXPECT_EQ(ammo.currentAmmo, 200);
        room[0].Do([&] {
            ammo.currentAmmo = left;
            ammo.RevertAmmoCapacity();
        });
        EXPECT_EQ(ammo.maxAmmo, 100);
        EXPECT_EQ(ammo.currentAmmo, after);
    }
}

TEST_F(Ammunition, OnlyTheLocalPlayersOwnAvatarWritesTheCounter) {
    const auto counter = [&] { return room[0].Do([&] { return huds[0].ammoText->GetText(); }); };
    EXPECT_EQ(counter(), "100");
    room[0].Do([&] {
        // 100 / 1000 adds no whole round, so the supply stays 12.9 and the counter shows it
        // rounded up.
        Ammo(0).currentAmmo = 12.9f;
        Ammo(0).ReplenishAmmo(1000);
    });
    EXPECT_EQ(counter(), "13");

    // Another player's ultimate reaches this client too; it must not show up in the local HUD.
    room[0].Do([&] {
        PlayerAmmo& other = *Avatar(0, 1).Get<PlayerAmmo>();
        other.DoubleAmmoCapacity();
        other.RestoreAmmo();
        other.DisableAmmoUI();
        EXPECT_EQ(other.currentAmmo, 0) << "restoring is the owner's business";
    });
    EXPECT_EQ(counter(), "13");
    EXPECT_TRUE(room[0].Do([&] { return huds[0].ammoText->GetObject().Parent()->IsActiveSelf(); }));
}

}  // namespace
}  // namespace railhead::test
