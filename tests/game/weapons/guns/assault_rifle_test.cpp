/*
 * Fires the assault rifle in a room of three clients and checks ammunition, damage, impacts and
 * what the other players see. Player 0 shoots; Hold presses or releases the aim, and Rifle(viewer,
 * 0) is the copy of that player's rifle on the viewer's client. Shots are counted in two ways, by
 * the ammunition gone and by the effects taken out of each client's ParticlePool, where every kind
 * of impact has its own queue. The pools start with 20 free effects, and the timings rest on one
 * shot at once and another every 0.11 seconds.
 */
#include "game/weapons/guns/assault_rifle.h"

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "game/match/damage/health.h"
#include "game/weapons/rifle_fight.h"

namespace railhead::test {
namespace {

/// A deployable of the other team that notes each hit it is told of.
class Target : public Health {
public:
    // Within this namespace the name hides the network's Target, which therefore has to be written
    // railhead::Target below.
    std::vector<int> hits;

    // Notes the hit without passing it to Health, so hits do not lower the health; the test sets
    // that itself.
    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override {
        EXPECT_EQ(weapon, weapon_bytes::kAssaultRifle);
        hits.push_back(amount);
    }
};

TEST_F(RifleFight, HoldingTheAimFiresEveryElevenHundredthsWhileAmmunitionLastsAndTheOthersSeeIt) {
    // Three rounds go at 0, 0.11 and 0.22 seconds. The checks at 0.05, 0.15 and 0.25 fall between
    // shots and find 2, 1 and 0 left.
    Ammo(0).currentAmmo = 3;
    Hold(0, true);
    room.cluster.Run(0.05s);
    EXPECT_EQ(Ammo(0).currentAmmo, 2) << "the first shot goes at once";
    for (std::size_t viewer : {1u, 2u}) {
        const bool flashing = room[viewer].Do([&] {
            AssaultRifle& copy = Rifle(viewer, 0);
            return copy.muzzleFlash->IsPlaying() && !copy.muzzleFlashUltimate->IsPlaying() &&
                   copy.shootLayer.source && copy.shootLayer.source->IsPlaying();
        });
        EXPECT_TRUE(flashing) << "viewer " << viewer;
        EXPECT_LT(Free(viewer, &ParticlePool::availablePlayerProjectileCollisions), 20u) << viewer;
    }
    room.cluster.Run(0.1s);
    EXPECT_EQ(Ammo(0).currentAmmo, 1);
    room.cluster.Run(0.1s);
    EXPECT_EQ(Ammo(0).currentAmmo, 0);

    // Time for nearly three more shots with the aim still held: the count must stay at 0.
    room.cluster.Run(0.3s);
    EXPECT_EQ(Ammo(0).currentAmmo, 0);
    // Each shot rolls 8 to 11, so three together deal 24 to 33.
    EXPECT_GE(DamageDealt(0), 3 * 8);
    EXPECT_LE(DamageDealt(0), 3 * 11);
    EXPECT_TRUE(room[0].Do([&] { return huds[0].noAmmo->IsActiveSelf(); }));
    EXPECT_THAT(room[0].Do([&] { return huds[0].warning->GetText(); }), testing::HasSubstr("\n"));
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
    EXPECT_EQ(Free(0, &ParticlePool::availablePlayerProjectileCollisions), 17u) << "one impact a shot";

    // Ammunition that comes back while the stick is still held dismisses the warning, and the next press
    // fires again.
    room[0].Do([&] { Ammo(0).ReplenishAmmo(25); });
    room.cluster.Step();
    EXPECT_FALSE(room[0].Do([&] { return huds[0].noAmmo->IsActiveSelf(); }));
    // New ammunition does not resume the burst by itself; it takes a release and a new press, with
    // a step between them so that both are noticed.
    Hold(0, false);
    room.cluster.Step();
    Hold(0, true);
    room.cluster.Run(0.1s);
    EXPECT_TRUE(Firing(1, 0));
}

TEST_F(RifleFight, InUltimateModeShotsRollFromTheUltimateRangeBehindTheUltimateFlash) {
    // Set directly on each client's copy of the avatar, so the test does not depend on how the
    // mode is spread.
    for (std::size_t viewer : {0u, 1u, 2u})
        room[viewer].Do([&] { Avatar(viewer, 0).Get<PlayerManager>()->ultimateMode = true; });
    Ammo(0).currentAmmo = 4;
    Hold(0, true);
    // Four shots are out after 0.33 seconds. At 12 to 15 each they deal 48 to 60.
    room.cluster.Run(0.6s);
    EXPECT_GE(DamageDealt(0), 4 * 12);
    EXPECT_LE(DamageDealt(0), 4 * 15);
    EXPECT_LT(Free(1, &ParticlePool::availableProjectileUltimateCollisions), 20u);
    // Still full: ultimate shots draw on their own queue and leave the ordinary one alone.
    EXPECT_EQ(Free(1, &ParticlePool::availablePlayerProjectileCollisions), 20u);
    EXPECT_TRUE(room[2].Do([&] { return Rifle(2, 0).muzzleFlashUltimate->IsPlaying(); }));
}

TEST_F(RifleFight, AWallOrATeamMateInTheWayTakesTheShotAndNobodyIsHurt) {
    struct Case {
        const char* what;
        // A pointer to member names the queue that the case should draw from, so one loop serves
        // both kinds of impact.
        std::deque<Ref<Object>> ParticlePool::*impact;
    };
    // Each client has its own scene, so each gets a wall of its own, and it must later be
    // destroyed in that client's runtime.
    Ref<Object> walls[3];
    for (std::size_t i = 0; i < 3; ++i) {
        room[i].Do([&] {
            Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", {0, 6, 2});
            wall.Add<BoxCollider>().SetSize({4, 2, 0.4f});
            walls[i] = wall;
        });
    }
    for (const Case& test : {Case{"wall", &ParticlePool::availableProjectileCollisions},
                             Case{"team-mate", &ParticlePool::availablePlayerProjectileCollisions}}) {
        // The second case relies on the first having run: the walls come down and the team-mate
        // takes their place in the line of fire.
        if (std::string_view(test.what) == "team-mate") {
            for (std::size_t i = 0; i < 3; ++i) room[i].Do([&] { walls[i]->Destroy(); });
            Place(2, {0, 5, 2});
        }
        // Read anew for each case, since earlier impacts may still be out of the queue.
        const std::size_t before = Free(0, test.impact);
        Ammo(0).currentAmmo = 2;
        Hold(0, true);
        room.cluster.Run(0.5s);
        Hold(0, false);
        room.cluster.Run(0.1s);
        EXPECT_EQ(Ammo(0).currentAmmo, 0) << test.what;
        EXPECT_EQ(DamageDealt(0), 0) << test.what;
        // Two rounds, two impacts: a blocked shot still shows where it struck.
        EXPECT_EQ(Free(0, test.impact), before - 2) << test.what;
    }
}

TEST_F(RifleFight, AnOpponentsDeployableIsHurtOnlyWhileItHasHealthLeft) {
    Target& target = *room[0].Do([&] {
        Object& turret = Runtime::Current().GetScenes().Active().Create("Turret", {0, 6, 2});
        // Tag, layer and team together make it an opponent's deployable, and the
        // MultiDamageCollider leads a hit on the box to the Health that keeps the tally.
        turret.tag = tags::kDestroyable;
        turret.layer = layers::kRed;
        turret.Add<BoxCollider>().SetSize({1, 2, 1});
        Target& health = turret.Add<Target>([](Target& added) { added.team = Team::Red; });
        turret.Add<MultiDamageCollider>().health = health;
        return &health;
    });
    const std::size_t dust = Free(0, &ParticlePool::availableProjectileCollisions);
    Ammo(0).currentAmmo = 2;
    Hold(0, true);
    room.cluster.Run(0.3s);
    // Exactly two hits for two rounds, each within the ordinary range.
    EXPECT_THAT(target.hits, testing::ElementsAre(testing::AllOf(testing::Ge(8), testing::Le(11)),
                                                  testing::AllOf(testing::Ge(8), testing::Le(11))));
    EXPECT_GT(DamageDealt(0), 0);

    // Another client has destroyed it already; here it still stands at 0.
    target.health = 0;
    const float dealt = DamageDealt(0);
    Ammo(0).currentAmmo = 2;
    // The aim was still held from the first burst, so it is let go for a step to make the next
    // press count as new.
    Hold(0, false);
    room.cluster.Step();
    Hold(0, true);
    room.cluster.Run(0.3s);
    EXPECT_EQ(target.hits.size(), 2u);
    EXPECT_EQ(DamageDealt(0), dealt);
    // Two shots before and two after the health reached 0 make four, though the last two did no
    // damage.
    EXPECT_EQ(Free(0, &ParticlePool::availableProjectileCollisions), dust - 4)
        << "every shot shows its impact";
}

TEST_F(RifleFight, RaisingTheShieldStopsTheBurstAsAReleaseWould) {
    Hold(0, true);
    room.cluster.Run(0.3s);
    ASSERT_TRUE(Firing(1, 0));
    // The aim stays held throughout, so the shield alone has to end the burst.
    Move(0).shieldActive = true;
    room.cluster.Run(0.3s);
    // Read after the stop has had time to take hold; from here on not one more round may go.
    const float left = Ammo(0).currentAmmo;
    room.cluster.Run(0.5s);
    EXPECT_EQ(Ammo(0).currentAmmo, left);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
}

TEST_F(RifleFight, OnlyTheOwnerStartsTheFiringOrSwitchesItsFlashButAnyoneMayStopIt) {
    // Client 1 tries to start the rifle of player 0 on its own copy.
    room[1].Do([&] { Rifle(1, 0).StartMuzzleFlash(1); });
    room.cluster.Run(0.3s);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
    // The magazine is still full, so the owner's rifle has not fired a shot.
    EXPECT_EQ(Ammo(0).currentAmmo, 100);
    room[1].Do(
        [&] { Rifle(1, 0).Call<&AutomaticGun::_SwitchMuzzle>(railhead::Target::Others, std::uint8_t{2}); });
    room.cluster.Run(0.3s);
    // Unlike the attempt to start, this refused message is logged as an error, so it is claimed
    // and counted as expected.
    room.expectedErrors = room.log.TakeErrors("may not send _SwitchMuzzle");
    EXPECT_EQ(room.expectedErrors, 1);
    // The sender is left out, because the message was meant for the others.
    for (std::size_t viewer : {0u, 2u})
        EXPECT_FALSE(room[viewer].Do([&] { return Rifle(viewer, 0).muzzleFlashUltimate->IsPlaying(); }));

    // As the death handling does on every client.
    Hold(0, true);
    room.cluster.Run(0.3s);
    ASSERT_TRUE(Firing(2, 0));
    // The same call from the same client as at the start of the test, but with 0: stopping is open
    // to everyone and must reach the owner and the third client too.
    room[1].Do([&] { Rifle(1, 0).StartMuzzleFlash(0); });
    room.cluster.Run(0.3s);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
}

}  // namespace
}  // namespace railhead::test
