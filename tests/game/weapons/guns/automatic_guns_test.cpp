/*
 * Puts each automatic gun through the same three-client fight and checks cadence, damage, reach,
 * blocking and how firing stops. A row of kGuns names the gun and its expected numbers; the
 * fixture spawns the matching "Gunner/" avatar for all three players. The tests write the aim
 * fields on player 0's own avatar, let simulated time run, then compare ammunition and health read
 * from the owning clients with syncFire and effect pool counts read from the watching ones. Two
 * derived fixtures cover the behaviour of a single gun each.
 */
#include <fmt/format.h>

#include "content/match/player/operators.h"
#include "engine/physics/collider.h"
#include "game/match/damage/health.h"
#include "game/weapons/guns/automatic_gun.h"
#include "game/weapons/rifle_fight.h"

namespace railhead::test {
namespace {

/// One automatic gun as the fight sees it: the opponent stands 4 units ahead, 2.5 from the muzzle's surface.
struct GunCase {
    // Doubles as the template's suffix and the test's name, so it has to equal the name of an
    // operator kit.
    const char* name;
    std::uint8_t weapon;
    /// Shots that a hold of one second fires.
    int fewestShots, mostShots;
    /// The owner's reach.
    float range;
    /// Health that one shot takes from the opponent, normal and ultimate.
    int least, most, leastUltimate, mostUltimate;
    /// Whether the others see a muzzle flash; a gun without one shows a blast with each shot.
    bool flashes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in GunCase's namespace;
// failures then show the gun's name instead of raw bytes.
void PrintTo(const GunCase& gun, std::ostream* out) {
    *out << gun.name;
}

// The Buttercup's roll is divided by 2 at this distance, whole numbers throughout.
const GunCase kGuns[] = {
    {"AssaultRifle", weapon_bytes::kAssaultRifle, 9, 10, 8.5f, 8, 11, 12, 15, true},
    {"AK47", weapon_bytes::kAK47, 7, 8, 8.5f, 11, 14, 15, 19, true},
    {"Minigun", weapon_bytes::kMinigun, 7, 8, 11, 9, 12, 13, 17, true},
    {"Buttercup", weapon_bytes::kButtercup, 8, 9, 6.5f, 9, 11, 13, 16, true},
    {"Bulldog", weapon_bytes::kBulldog, 2, 2, 7.5f, 26, 32, 36, 44, false},
};

/// From the avatar's origin to the muzzle's ray origin, along the aim.
constexpr float kMuzzle = 0.9f;
// Has to equal the capsule radius set in BuildArmed. With the opponent at 4, the gap is 4 - 0.9 -
// 0.6 = 2.5.
constexpr float kBodyRadius = 0.6f;

// Registration and spawning both build the name here, so the two can't drift apart.
std::string Template(const char* name) {
    return fmt::format("Gunner/{}", name);
}

// Extends a copy, so the registry that GameRegistry() hands out stays as it was for other tests.
std::shared_ptr<const Registry> GunnerTemplates() {
    auto registry = std::make_shared<Registry>(*GameRegistry());
    for (const OperatorKit& kit : Operators()) {
        // The lambda keeps a reference to the kit, which therefore has to outlive the registry.
        registry->AddTemplate(Template(kit.name),
                              [&kit](Object& root) { BuildArmed(root, kit.addWeapon, kit.rigModel); });
    }
    return registry;
}

/// A deployable of the other team that notes each hit it is told of.
class Target : public Health {
public:
    std::vector<std::pair<int, int>> hits;

    // Leaves out the base class's handling, so a long burst only adds entries to the list.
    void AddDamage(std::uint8_t amount, std::uint8_t weapon) override { hits.emplace_back(amount, weapon); }
};

// GunFight is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AutomaticGunFight : public GunFight, public testing::WithParamInterface<GunCase> {
protected:
    // The base constructor spawns the avatars and managers before this body runs, which is why
    // their health can be changed here. The title keys cover all the guns, so one list serves each
    // parameter.
    AutomaticGunFight()
        : GunFight(
              GunnerTemplates(), Template(GetParam().name).c_str(),
              {title::kArDamage, title::kArDamageUltimate, title::kAk47Damage, title::kAk47DamageUltimate,
               title::kMinigunDamage, title::kMinigunDamageUltimate, title::kButtercupDamage,
               title::kButtercupDamageUltimate, title::kBulldogDamage, title::kBulldogDamageUltimate}) {
        // Enough health to take a long burst.
        for (std::size_t i = 0; i < 3; ++i) {
            // Raises the copy on the owner's client, the same one that Health() reads. One second
            // of the AK47's ultimate fire can already take 8 * 19 = 152.
            room[i].Do([&] {
                PlayerHealth& health = *Avatar(i, i).Get<PlayerHealth>();
                health.maxHealth = health.currentHealth = 1000;
            });
        }
    }

    AutomaticGun& Gun(std::size_t viewer, std::size_t owner) {
        return *Avatar(viewer, owner).Get<AutomaticGun>();
    }
    // BuildArmed disables PlayerMove, so its own update doesn't overwrite these fields.
    void Hold(std::size_t owner, bool held) {
        PlayerMove& move = Move(owner);
        move.aim = held;
        move.readyToFire = held;
        move.r_moveDirection = held ? kForward : Vec3{};
    }
    /// Holds the aim for `time`, lets go, and gives the shots' damage time to arrive; returns the shots
    /// fired.
    int Burst(harness::Cluster::Duration time) {
        // Shots are counted as rounds spent: going from 100 to 91 means 9 shots.
        const float before = Ammo(0).currentAmmo;
        Hold(0, true);
        room.cluster.Run(time);
        Hold(0, false);
        room.cluster.Run(0.3s);
        return static_cast<int>(before - Ammo(0).currentAmmo);
    }
    bool Firing(std::size_t viewer, std::size_t owner) {
        return room[viewer].Do([&] { return Gun(viewer, owner).syncFire; });
    }
    // Within the fixture this name hides the Health class.
    int Health(std::size_t owner) {
        return room[owner].Do([&] { return Avatar(owner, owner).Get<PlayerHealth>()->currentHealth; });
    }
    /// The shots' toll on the opponent, from its own client.
    int Toll(std::function<void()> shoot) {
        const int before = Health(1);
        shoot();
        return before - Health(1);
    }
};

TEST_P(AutomaticGunFight, AHeldAimFiresAtTheGunsCadenceAndDamageUntilTheAmmunitionRunsOut) {
    const GunCase& gun = GetParam();
    Hold(0, true);
    room.cluster.Run(0.35s);
    // The two clients that don't own the gun learn of the firing only over the network.
    for (std::size_t viewer : {1u, 2u}) {
        SCOPED_TRACE(viewer);
        EXPECT_TRUE(Firing(viewer, 0));
        room[viewer].Do([&] {
            const AutomaticGun& copy = Gun(viewer, 0);
            // A gun without a flash object counts as not playing, which is what a row with flashes
            // == false expects.
            EXPECT_EQ(copy.muzzleFlash && copy.muzzleFlash->IsPlaying(), gun.flashes);
            EXPECT_FALSE(copy.muzzleFlashUltimate && copy.muzzleFlashUltimate->IsPlaying());
        });
        if (!gun.flashes) {
            // Ten is the full list, so fewer means that a blast is out at this moment.
            EXPECT_LT(Free(viewer, &ParticlePool::availableShotgunParticles), 10u);
        }
    }
    Hold(0, false);
    // Lets the first hold's damage land before Toll takes its starting health.
    room.cluster.Run(1s);

    int shots = 0;
    const int toll = Toll([&] { shots = Burst(1s); });
    EXPECT_GE(shots, gun.fewestShots);
    EXPECT_LE(shots, gun.mostShots);
    // The rolls are random, so the sum is bounded: 8 AK47 shots must take between 88 and 112.
    EXPECT_GE(toll, shots * gun.least);
    EXPECT_LE(toll, shots * gun.most);

    // The flag is written directly on each client's copy, so no client waits for another to pass
    // it on.
    for (std::size_t viewer : {0u, 1u, 2u})
        room[viewer].Do([&] { Avatar(viewer, 0).Get<PlayerManager>()->ultimateMode = true; });
    const std::size_t ultimateImpacts = Free(0, &ParticlePool::availableProjectileUltimateCollisions);
    const int ultimateToll = Toll([&] { shots = Burst(1s); });
    EXPECT_GE(ultimateToll, shots * gun.leastUltimate);
    EXPECT_LE(ultimateToll, shots * gun.mostUltimate);
    EXPECT_LT(Free(0, &ParticlePool::availableProjectileUltimateCollisions), ultimateImpacts);

    // The last round ends the burst everywhere, and the warning goes up.
    room.cluster.Run(1s);
    // Two rounds, because the Bulldog fires just two in a second and must run dry as well.
    Ammo(0).currentAmmo = 2;
    Hold(0, true);
    room.cluster.Run(1s);
    EXPECT_EQ(Ammo(0).currentAmmo, 0);
    EXPECT_TRUE(room[0].Do([&] { return huds[0].noAmmo->IsActiveSelf(); }));
    // The aim is still held here, so it is the empty gun that ended the firing.
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
}

TEST_P(AutomaticGunFight, ShotsReachNoFurtherThanTheGunAndWallsAndTeamMatesTakeThem) {
    const GunCase& gun = GetParam();
    // Turns a gap between muzzle and body surface into an avatar position. For the AssaultRifle's
    // 8.5, the miss stands at 0.9 + 8.9 + 0.6 = 10.4 and the hit at 0.9 + 8.0 + 0.6 = 9.5.
    const auto at = [&](float surface) { return Vec3{0, 5, kMuzzle + surface + kBodyRadius}; };
    Place(1, at(gun.range + 0.4f));
    EXPECT_EQ(Toll([&] { Burst(1s); }), 0) << "out of reach";
    Place(1, at(gun.range - 0.5f));
    EXPECT_GT(Toll([&] { Burst(1s); }), 0) << "just in reach";

    Place(1, at(2.5f));
    Ref<Object> walls[3];
    for (std::size_t i = 0; i < 3; ++i) {
        room[i].Do([&] {
            // Spans heights 5 to 7 and depths 1.8 to 2.2, across the line from the muzzle at
            // height 6.2 to the body's surface at depth 3.4. Each client needs its own, since a
            // plain scene object isn't shared.
            Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", {0, 6, 2});
            wall.Add<BoxCollider>().SetSize({4, 2, 0.4f});
            walls[i] = wall;
        });
    }
    // The inner check proves that the gun did fire, so a toll of zero means the wall took the
    // shots.
    EXPECT_EQ(Toll([&] { EXPECT_GT(Burst(1s), 0); }), 0) << "behind a wall";
    for (std::size_t i = 0; i < 3; ++i) room[i].Do([&] { walls[i]->Destroy(); });

    // Player 2 is Blue like the shooter and now stands between him and the opponent, who stays at
    // depth 4.
    Place(2, {0, 5, 2});
    const int mate = Health(2);
    EXPECT_EQ(Toll([&] { EXPECT_GT(Burst(1s), 0); }), 0) << "behind a team-mate";
    EXPECT_EQ(Health(2), mate);
}

TEST_P(AutomaticGunFight, ADeployableHearsTheGunsOwnByteAndOnlyTheOwnerStartsTheFiring) {
    const GunCase& gun = GetParam();
    // Exists on client 0 alone, so the hits it notes come from the shots as the owner's client
    // works them out.
    Target& target = *room[0].Do([&] {
        Object& turret = Runtime::Current().GetScenes().Active().Create("Turret", {0, 6, 2});
        turret.tag = tags::kDestroyable;
        turret.layer = layers::kRed;
        turret.Add<BoxCollider>().SetSize({1, 2, 1});
        Target& health = turret.Add<Target>([](Target& added) { added.team = Team::Red; });
        turret.Add<MultiDamageCollider>().health = health;
        return &health;
    });
    const int shots = Burst(1s);
    // One hit per round spent; an assert, as the loop below means little if the counts differ.
    ASSERT_EQ(target.hits.size(), static_cast<std::size_t>(shots));
    for (const auto& [amount, weapon] : target.hits) {
        EXPECT_EQ(weapon, gun.weapon);
        EXPECT_GT(amount, 0);
    }

    // Client 1 starts the flash on its copy of player 0's gun, which must not set anyone firing.
    room[1].Do([&] { Gun(1, 0).StartMuzzleFlash(1); });
    room.cluster.Run(0.5s);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
}

TEST_P(AutomaticGunFight, RaisingTheShieldMidBurstStopsItAsAReleaseWould) {
    Hold(0, true);
    room.cluster.Run(0.5s);
    ASSERT_TRUE(Firing(1, 0));
    Move(0).shieldActive = true;
    // Gives the stop time to reach the other clients before the ammunition is noted; the aim stays
    // held throughout.
    room.cluster.Run(0.5s);
    const float left = Ammo(0).currentAmmo;
    room.cluster.Run(1s);
    EXPECT_EQ(Ammo(0).currentAmmo, left);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
}

// The steps that one gun takes its own way.
class ButtercupFight : public AutomaticGunFight {};
// A suite of its own can be bound to one row of kGuns. TEST_P cases belong to the fixture they
// name, so the shared ones don't run again here.
class BulldogFight : public AutomaticGunFight {};

TEST_P(ButtercupFight, FallsOffInWholeStepsButCreditsTheWholeRoll) {
    struct Step {
        float surface;
        int divisor;
    };
    // The divisors match the distance rounded down: 1.5 gives 1, the table's 2.5 gives 2 and 4.2
    // gives 4.
    for (const Step step : {Step{1.5f, 1}, Step{4.2f, 4}}) {
        SCOPED_TRACE(step.surface);
        Place(1, {0, 5, kMuzzle + step.surface + kBodyRadius});
        const float credited = DamageDealt(0);
        int shots = 0;
        const int toll = Toll([&] { shots = Burst(0.5s); });
        // Integer division is intended: at divisor 4 a shot takes 18 / 4 = 4 to 23 / 4 = 5.
        EXPECT_GE(toll, shots * (18 / step.divisor));
        EXPECT_LE(toll, shots * (23 / step.divisor));
        // The credit ignores the divisor: two shots at 4.2 take 8 to 10 health but credit 36 to
        // 46.
        EXPECT_GE(DamageDealt(0) - credited, shots * 18.0f);
        EXPECT_LE(DamageDealt(0) - credited, shots * 23.0f);
    }
}

TEST_P(ButtercupFight, FiresOnADeflectedStickAndNeedsAFreshOneAfterDeath) {
    // Off its rest, though the aim is neither held nor ready.
    Move(0).r_moveDirection = kForward;
    room.cluster.Run(0.3s);
    EXPECT_FALSE(Firing(1, 0)) << "not ready";
    Move(0).readyToFire = true;
    room.cluster.Run(0.3s);
    ASSERT_TRUE(Firing(1, 0));

    // The dead keep the stick where it was.
    room[0].Do([&] { Avatar(0, 0).Get<PlayerHealth>()->dead = true; });
    room.cluster.Run(0.3s);
    for (std::size_t viewer : {0u, 1u, 2u}) EXPECT_FALSE(Firing(viewer, 0)) << viewer;
    room[0].Do([&] { Avatar(0, 0).Get<PlayerHealth>()->dead = false; });
    const float ammo = Ammo(0).currentAmmo;
    room.cluster.Run(0.5s);
    EXPECT_FALSE(Firing(1, 0)) << "the stick is still where it was at the death";
    EXPECT_EQ(Ammo(0).currentAmmo, ammo);

    // The stick has to rest for some frames, so that the gun sees it centred before the new
    // deflection.
    Move(0).r_moveDirection = {};
    room.cluster.Run(0.1s);
    Move(0).r_moveDirection = kForward;
    Move(0).readyToFire = true;
    room.cluster.Run(0.3s);
    EXPECT_TRUE(Firing(1, 0));
    EXPECT_LT(Ammo(0).currentAmmo, ammo);
}

TEST_P(BulldogFight, TheOwnersFirstBlastComesLateWhileTheOthersShowOneAtOnce) {
    const std::size_t blasts = Free(1, &ParticlePool::availableShotgunParticles);
    Hold(0, true);
    // Shorter than the owner's delay before the first blast, yet long enough for the others to
    // hear that firing began.
    room.cluster.Run(0.2s);
    Hold(0, false);
    room.cluster.Run(0.5s);
    EXPECT_EQ(Ammo(0).currentAmmo, 100) << "released before the first blast";
    EXPECT_EQ(DamageDealt(0), 0);
    EXPECT_EQ(Free(1, &ParticlePool::availableShotgunParticles), blasts - 1);
}

// Picked by position, so the rows of kGuns can't be reordered without changing these indices.
INSTANTIATE_TEST_SUITE_P(Buttercup, ButtercupFight, testing::Values(kGuns[3]));
INSTANTIATE_TEST_SUITE_P(Bulldog, BulldogFight, testing::Values(kGuns[4]));
INSTANTIATE_TEST_SUITE_P(Guns, AutomaticGunFight, testing::ValuesIn(kGuns),
                         [](const testing::TestParamInfo<GunCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace railhead::test
