/*
 * Checks the stocks of effects, rockets and damage numbers that a match reuses. A getter takes the
 * front entry of its list, or makes a copy from a template when the list is empty, and hands it
 * over inactive for the user to activate. Callbacks on the effects put them back in the list after
 * a delay, while the tests put rockets back by hand. Damage numbers have their own test with two
 * clients, because their stock depends on the local team.
 */
#include <gmock/gmock.h>

#include "engine/core/registry.h"
#include "game/match/effects/particle_callbacks.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/hud/damage_text.h"
#include "game/match/projectile_pool.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/projectiles/rocket.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// Effects and projectiles as the content stores them: inactive, each with what brings it back.
std::shared_ptr<const Registry> PoolTemplates() {
    auto registry = std::make_shared<Registry>();
    const auto impact = [](const char* type) {
        return [type](Object& root) {
            // The same component serves both kinds of impact; the type tells it which list its
            // effect goes back to.
            root.Add<ParticleCallback>().type = type;
            root.SetActive(false);
        };
    };
    registry->AddTemplate("particles/ProjectileCollision", impact(ParticleCallback::kProjectileCollision));
    registry->AddTemplate("particles/ProjectileUltimateCollision",
                          impact(ParticleCallback::kProjectileUltimateCollison));
    registry->AddTemplate("particles/DestroyExplosion", [](Object& root) {
        root.Add<DestroyExplosionCallback>();
        root.SetActive(false);
    });
    for (const char* rocket : {"projectiles/Rocket", "projectiles/UltimateRocket"}) {
        registry->AddTemplate(rocket, [](Object& root) {
            root.Add<Rocket>();
            root.SetActive(false);
        });
    }
    return registry;
}

class Pools : public testing::Test {
protected:
    // Declared first, because the members below are created in it.
    World world{{.registry = PoolTemplates()}};
    Object& holder = world.Create("Pools");
    ParticlePool& effects = holder.Add<ParticlePool>([](ParticlePool& pool) {
        pool.numberOfProjectileCollisions = 2;
        pool.numberOfDestroyExplosions = 1;
    });
    ProjectilePool& projectiles =
        holder.Add<ProjectilePool>([](ProjectilePool& pool) { pool.numberOfRockets = 2; });

    // One step before each test; the stocks are expected to be full after it.
    Pools() { world.Step(); }
};

TEST_F(Pools, HandOutTheFirstFreeCopyAndGrowWhenNoneIsFree) {
    ASSERT_EQ(effects.availableProjectileCollisions.size(), 2u);
    Object& first = effects.GetProjectileCollision();
    Object& second = effects.GetProjectileCollision();
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(first.Parent(), &holder);

    // First in, first out: the one given back waits behind those that were free already.
    effects.availableProjectileCollisions.push_back(first);
    Object& extra = effects.GetProjectileCollision();
    EXPECT_EQ(&extra, &first);
    // Both stocked copies are out, so this one is made on demand. It goes straight to the caller,
    // which is why the list is still empty below.
    Object& grown = effects.GetProjectileCollision();
    EXPECT_NE(&grown, &first);
    EXPECT_NE(&grown, &second);
    EXPECT_EQ(grown.Parent(), &holder);
    EXPECT_TRUE(effects.availableProjectileCollisions.empty());

    const PooledRocket a = projectiles.RetrieveRocket();
    const PooledRocket b = projectiles.RetrieveRocket();
    EXPECT_TRUE(a.rocket && b.rocket);
    EXPECT_EQ(a.rocket->GetObject().Parent(), &holder);
    // With both stocked rockets out, a is the sole entry, so the next call must return it and the
    // one after must make a new one.
    projectiles.rockets.push_back(a);
    EXPECT_EQ(projectiles.RetrieveRocket().projectile, a.projectile);
    const PooledRocket c = projectiles.RetrieveRocket();
    EXPECT_NE(c.projectile, a.projectile);
    EXPECT_NE(c.projectile, b.projectile);
    EXPECT_TRUE(projectiles.rockets.empty());

    // A kind with none in stock makes one per request, and keeps each that comes back.
    const PooledRocket ultimate = projectiles.RetrieveUltimateRocket();
    EXPECT_FALSE(ultimate.projectile->IsActiveSelf());
    EXPECT_TRUE(projectiles.ultimateRockets.empty());
    projectiles.ultimateRockets.push_back(ultimate);
    EXPECT_EQ(projectiles.RetrieveUltimateRocket().projectile, ultimate.projectile);
}

TEST_F(Pools, AnEffectComesBackByItselfAfterItsDelayCountedFromItsLatestActivation) {
    Object& impact = effects.GetProjectileCollision();
    impact.SetActive(true);
    world.Run(1.5s);
    impact.SetActive(false);
    impact.SetActive(true);
    // Now 3 seconds have passed since the first activation but 1.5 since the second. A return
    // still pending from the first would have come due, as the delay is under 2.1 seconds.
    world.Run(1.5s);
    EXPECT_TRUE(impact.IsActiveSelf()) << "the first activation's return must have ended with it";
    world.Run(0.6s);
    EXPECT_FALSE(impact.IsActiveSelf());
    // Two activations must still put it back once; a double entry would hand the same object to
    // two users.
    EXPECT_EQ(std::ranges::count(effects.availableProjectileCollisions, Ref<Object>(impact)), 1);

    Object& blast = effects.GetDestroyExplosionParticle();
    blast.SetActive(true);
    // This delay is longer: still active after 2.5 seconds, back by 3.1.
    world.Run(2.5s);
    EXPECT_TRUE(blast.IsActiveSelf());
    world.Run(0.6s);
    EXPECT_THAT(effects.availableDestroyExplosions, testing::ElementsAre(Ref<Object>(blast)));
}

TEST_F(Pools, AReusedUltimateBurstLosesTheScaleThatItsLastUserGaveIt) {
    Object& burst = effects.GetProjectileUltimateCollision();
    burst.SetLocalScale(Vec3(1.5f));
    burst.SetActive(true);
    world.Run(2.1s);
    // The list holds this burst alone, so the next call has to reuse it and show whether the scale
    // was reset to 1.
    ASSERT_EQ(effects.availableProjectileUltimateCollisions.size(), 1u);
    EXPECT_EQ(&effects.GetProjectileUltimateCollision(), &burst);
    EXPECT_EQ(burst.LocalScale(), Vec3(1));
}

TEST(DamageNumbers, WaitForTheLocalTeamAndTurnRoundForRed) {
    auto registry = std::make_shared<Registry>();
    registry->AddTemplate("particles/DamageText", [](Object& root) {
        root.Add<DamageText>();
        root.SetActive(false);
    });
    OneRoom room{2, {.maxPlayers = 2}, registry};
    std::array<Ref<ParticlePool>, 2> pools;
    std::array<Ref<MatchMaking>, 2> matchmaking;
    for (std::size_t i = 0; i < 2; ++i) {
        room[i].Do([&] { room[i].Rooms().LocalPlayer().SetTeam(i == 0 ? Team::Blue : Team::Red); });
        room[i].Build([&] {
            Object& managers = Runtime::Current().GetScenes().Active().Create("Managers");
            // Disabled, and teamSet is set by hand further down, so the test decides when the team
            // counts as known.
            matchmaking[i] = managers.Add<MatchMaking>([](MatchMaking& added) { added.SetEnabled(false); });
            pools[i] = managers.Add<ParticlePool>([](ParticlePool& pool) { pool.numberOfDamageText = 2; });
        });
    }
    room.cluster.Run(2s);
    EXPECT_TRUE(pools[1]->damageTexts.empty()) << "no numbers before the team is known";
    EXPECT_TRUE(room.log.Has(LogLevel::Info, "waiting for team join"));

    for (std::size_t i = 0; i < 2; ++i) matchmaking[i]->teamSet = true;
    room.cluster.Run(1s);
    for (std::size_t i = 0; i < 2; ++i) {
        room[i].Do([&] {
            ASSERT_EQ(pools[i]->damageTexts.size(), 2u);
            const DamageText& stocked = *pools[i]->damageTexts.front();
            // Emptying the list forces GetDamageText to make a copy, so both a stocked number and
            // one made on demand are checked. The reference taken above is to the component, not
            // to the list entry that goes away here.
            pools[i]->damageTexts.clear();
            const DamageText& extra = pools[i]->GetDamageText();
            const Quat facing = i == 0 ? kNoRotation : Euler(0, 180, 0);
            for (const DamageText* number : {&stocked, &extra}) {
                // Compares the directions faced rather than the quaternions, as q and -q are the
                // same rotation.
                EXPECT_TRUE(Same(number->GetObject().LocalRotation() * kForward, facing * kForward)) << i;
                EXPECT_EQ(number->GetObject().Parent(), &pools[i]->GetObject());
            }
        });
    }
}

}  // namespace
}  // namespace railhead::test
