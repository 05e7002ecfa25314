#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/backend/progress/weapon_stats_manager.h"
#include "game/common/index_manager.h"
#include "game/common/layers.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/projectile_pool.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/launchers/explosion_damage.h"
#include "game/weapons/launchers/launcher.h"
#include "game/weapons/launchers/rocket_launcher.h"
#include "game/weapons/launchers/sentry_launcher.h"
#include "game/weapons/projectiles/grenade.h"
#include "game/weapons/projectiles/launched_projectile.h"
#include "game/weapons/projectiles/mini_sentry.h"
#include "game/weapons/projectiles/sticky_grenade.h"
#include "game/weapons/sentries/mini_sentry_gun.h"
#include "game/weapons/sentries/sentry_gun.h"
#include "harness/ui_driver.h"
#include "online/objects/network_object.h"

namespace railhead::test {
namespace {

/// Blue's launcher, Red's target, and a Blue team-mate who stands beside the target.
class MatchLaunchers : public TargetRange {
protected:
    bool AllSee(std::size_t avatars) { return Avatars(avatars); }
    static Launcher& OwnLauncher() { return *Own().Get<Launcher>(); }

    /// The shooter at the start, the target `distance` ahead, the team-mate a little to its side.
    void Place(float distance, float mateAside = 1.2f) {
        Stand(start + way * distance, start + way * distance + Side() * mateAside);
        room.cluster.Run(0.5s);
    }
    /// Holds the look stick `drag` pixels toward the target, or `turn` degrees round from it, for a moment,
    /// and lets go.
    void Shoot(float drag, float turn = 0) {
        const Vec3 aim = AngleAxis(turn, kUp) * way;
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        hand.Down(centre);
        hand.Move(centre + Vec2(aim.x, aim.z) * drag);
        room.cluster.Run(0.3s);
        hand.Up(centre + Vec2(aim.x, aim.z) * drag);
    }

    /// On one client: the shots that the shooter's launcher copy holds, and the launched projectiles that are
    /// out of the pool.
    std::pair<std::size_t, std::size_t> Out(std::size_t viewer) {
        const int shooter = room[kShooter].Do([] { return Rooms().LocalPlayer().Actor(); });
        return room[viewer].Do([&] {
            std::size_t shots = 0;
            for (const Ref<Launcher>& launcher : Runtime::Current().FindAll<Launcher>()) {
                if (launcher->OwnerActor() == shooter) shots += launcher->activeShots.size();
            }
            std::size_t flying = 0;
            for (const Ref<LaunchedProjectile>& projectile :
                 Runtime::Current().FindAll<LaunchedProjectile>()) {
                if (projectile->GetObject().IsActive()) ++flying;
            }
            return std::pair{shots, flying};
        });
    }
    /// Sets off an explosion of the shooter's pool at `where`, as a projectile of the shooter would.
    void Blast(Vec3 where, bool ultimate) {
        room[kShooter].Do([&] {
            ParticlePool& pool = *ParticlePool::instance;
            Object& explosion = ultimate ? pool.GetUltimateExplosionParticle() : pool.GetExplosionParticle();
            explosion.SetPosition(where);
            ExplosionDamage& damage = *explosion.Get<ExplosionDamage>();
            damage.isMaster = true;
            damage.weapon = weapon_bytes::kGrenade;
            explosion.SetActive(true);
        });
        room.cluster.Run(0.5s);
    }
    Vec3 Where(std::size_t member) {
        return room[member].Do([] { return Own().Position(); });
    }

    /// A shot, then the rest of the reload.
    void ShootAndReload(float drag) {
        Shoot(drag);
        room.cluster.Run(0.8s);
    }
    /// On every client, the shooter's shots out and the projectiles flying.
    void ExpectOut(std::size_t shots, std::size_t flying) {
        for (const std::size_t viewer : {kShooter, kTarget, kMate})
            EXPECT_EQ(Out(viewer), (std::pair{shots, flying})) << viewer;
    }
    /// Every pooled projectile of the kind on the shooter's client, free or out.
    template <class Kind>
    std::size_t Made() {
        return room[kShooter].Do([] { return Runtime::Current().FindAll<Kind>(Search::All).size(); });
    }
};

struct LauncherCase {
    const char* name;
    std::uint8_t weapon;
    /// How far the look stick is pulled for a shot that reaches the target, 5 units ahead.
    float drag;
    /// Its shots wait for the detonate button.
    bool detonates;
};

constexpr LauncherCase kLaunchers[] = {
    {"RocketLauncher", weapon_bytes::kRocket, 300, false},
    {"GrenadeLauncher", weapon_bytes::kGrenade, 150, false},
    {"StickyGrenadeLauncher", weapon_bytes::kStickyGrenade, 200, true},
};

TEST_F(MatchLaunchers, EachLauncherFiresOncePerReloadHurtsOnlyTheOpponentAndItsKillReachesTheFeed) {
    for (const LauncherCase& launcher : kLaunchers) {
        SCOPED_TRACE(launcher.name);
        Arm(launcher.name);
        Place(5);
        EXPECT_FLOAT_EQ(Ammo(), 12);
        EXPECT_EQ(Hand().IsVisible("DetonateButton"), launcher.detonates);
        room[kTarget].Do([] { EXPECT_FALSE(GameManager::instance->detonateButton->IsActiveSelf()); });

        // A second release within the second of reload fires nothing.
        Shoot(launcher.drag);
        room.cluster.Run(0.1s);
        Shoot(launcher.drag);
        EXPECT_FLOAT_EQ(Ammo(), 11);
        room.cluster.Run(0.5s);
        if (launcher.detonates) Hand().Press("DetonateButton");
        room.cluster.Run(2.5s);

        const int hurt = Health(kTarget);
        EXPECT_LT(hurt, 100);
        EXPECT_GE(hurt, 20);
        EXPECT_EQ(Health(kMate), 100);
        for (const std::size_t viewer : {kShooter, kTarget, kMate})
            EXPECT_EQ(Out(viewer), (std::pair<std::size_t, std::size_t>{0, 0}));

        // Shot after shot until it falls; the feed names the launcher's weapon on every client.
        for (int shot = 0; shot < 6 && Health(kTarget) > 0 && Health(kTarget) <= hurt; ++shot) {
            Place(5);
            Shoot(launcher.drag);
            room.cluster.Run(0.5s);
            if (launcher.detonates) Hand().Press("DetonateButton");
            room.cluster.Run(1.5s);
            if (room[kTarget].Do([] { return Own().Get<PlayerHealth>()->dead; })) break;
        }
        room.cluster.Run(0.5s);
        const std::string icon =
            room[kShooter].Do([&] { return IndexManager::GetWeaponIcon(launcher.weapon); });
        for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
            EXPECT_THAT(KillIcons(viewer), testing::Contains(icon)) << viewer;
        }
        EXPECT_EQ(Health(kMate), 100);
        room.Await([&] { return Health(kTarget) == 100; }, 6s);
        room[kShooter].Do([] { EXPECT_GT(LocalPlayerData::instance->damageDealt, 0); });
    }
}

// A grenade bounces off the ground and walls until its fuse burns down, but goes off at once on a turret.
TEST_F(MatchLaunchers, AGrenadeGoesOffOnTheTurretItMeets) {
    Arm("GrenadeLauncher");
    // The target well beyond, so that only the turret is near the grenade's way.
    Place(12);
    room[kTarget].Do([&] {
        Ref<Object> turret = NetworkInstantiate("SentryGun", start + way * 3.5f);
        turret->Get<SentryGun>()->OnSpawn();
    });
    room.cluster.Run(0.5s);
    const auto turretHealth = [&](std::size_t viewer) {
        return room[viewer].Do([] {
            const auto turrets = Runtime::Current().FindAll<SentryGun>();
            return turrets.size() == 1 ? turrets.front()->health : -1;
        });
    };
    const int whole = turretHealth(kShooter);
    ASSERT_GT(whole, 0);
    Shoot(150);
    room.cluster.Run(0.6s);
    // Well before the fuse would have burnt down.
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_LT(turretHealth(viewer), whole) << viewer;
}

TEST_F(MatchLaunchers, AnExplosionHurtsByDistanceAndModeSparesTeamMatesAndStopsAtWalls) {
    Arm("GrenadeLauncher");
    Place(5, 1.0f);
    const Vec3 target = Where(kTarget);
    const Vec3 up{0, 1.5f, 0};
    struct Case {
        const char* what;
        Vec3 where;
        bool ultimate;
        int target;
        int shooter;
    };
    // Full damage within a unit of the chest, a 2.25th at the feet; the ultimate value is read for its kind.
    const Case cases[] = {
        {"at the chest", target + up, false, 80, 0},
        {"at the feet", target, false, 35, 0},
        {"ultimate at the feet", target, true, 42, 0},
        {"at the shooter's own feet", Where(kShooter), false, 0, 8},
    };
    for (const Case& blast : cases) {
        SCOPED_TRACE(blast.what);
        room[kTarget].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
        room[kShooter].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
        Blast(blast.where, blast.ultimate);
        // The avatars settle a hair's breadth after they are placed.
        EXPECT_NEAR(Health(kTarget), 100 - blast.target, 1);
        EXPECT_NEAR(Health(kShooter), 100 - blast.shooter, 1);
        EXPECT_EQ(Health(kMate), 100);
    }

    // A wall between the blast and the target, on the shooter's client, where the blast is decided.
    room[kTarget].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
    const Vec3 before = target - way * 2.0f;
    room[kShooter].Do([&] {
        Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", target - way * 1.0f);
        wall.Add<BoxCollider>().SetSize({4, 3, 0.3f});
        wall.SetRotation(LookRotation(way));
    });
    room.cluster.Step();
    Blast(before, false);
    EXPECT_EQ(Health(kTarget), 100);
}

TEST_F(MatchLaunchers, StickyGrenadesWaitForTheButtonOldestFirstAndTheCapSetsTheOldestOff) {
    Arm("StickyGrenadeLauncher");
    Place(14);
    for (int shot = 0; shot < 10; ++shot) ShootAndReload(150);
    ExpectOut(10, 10);
    // Stuck to the ground, they blink for the shooter and the opponents, not for his team-mates.
    for (const auto& [viewer, glowing] : {std::pair{kShooter, true}, {kTarget, true}, {kMate, false}}) {
        room[viewer].Do([&] {
            for (const Ref<StickyGrenade>& sticky : Runtime::Current().FindAll<StickyGrenade>()) {
                EXPECT_TRUE(sticky->stuck);
                EXPECT_EQ(sticky->glow->GetObject().IsActive(), glowing) << viewer;
                if (glowing) {
                    EXPECT_TRUE(sticky->glow->IsPlaying());
                }
            }
        });
    }
    const int first = room[kShooter].Do([] { return OwnLauncher().activeStickyOrder.front(); });

    // The eleventh goes out as the oldest goes off; the count stays at ten.
    ShootAndReload(150);
    ExpectOut(10, 10);
    room[kShooter].Do([&] {
        EXPECT_FALSE(OwnLauncher().activeShots.contains(first) &&
                     OwnLauncher().activeStickyOrder.front() == first);
        EXPECT_EQ(OwnLauncher().activeStickyOrder.size(), 10u);
    });
    EXPECT_FLOAT_EQ(Ammo(), 1);

    // The button sets them off a quarter of a second apart, oldest first.
    const int second = room[kShooter].Do([] { return OwnLauncher().activeStickyOrder.front(); });
    Hand().Press("DetonateButton");
    room[kShooter].Do([&] { EXPECT_FALSE(OwnLauncher().activeShots.contains(second)); });
    room.cluster.Run(0.3s);
    EXPECT_EQ(Out(kShooter).first, 8u);
    room.cluster.Run(2.5s);
    ExpectOut(0, 0);
    const std::size_t made = Made<LaunchedProjectile>();

    // A second round makes nothing more.
    Arm("StickyGrenadeLauncher");
    for (int shot = 0; shot < 11; ++shot) ShootAndReload(150);
    Hand().Press("DetonateButton");
    room.cluster.Run(3s);
    ExpectOut(0, 0);
    EXPECT_EQ(Made<LaunchedProjectile>(), made);
    room[kShooter].Do([] { EXPECT_LE(ParticlePool::instance->availableExplosions.size(), 12u); });
}

TEST_F(MatchLaunchers, SwappingLeavingOrDyingInTheMiddleOfAShotLeavesNothingBehind) {
    // Stuck sticky grenades go with the avatar that swaps, on every client, without exploding.
    Arm("StickyGrenadeLauncher");
    Place(14);
    for (int shot = 0; shot < 3; ++shot) ShootAndReload(150);
    ExpectOut(3, 3);
    Arm("GrenadeLauncher");
    ExpectOut(0, 0);
    EXPECT_EQ(Health(kTarget), 100);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        room[viewer].Do([] { EXPECT_EQ(ProjectilePool::instance->stickyGrenades.size(), 10u); });

    // A grenade in flight when its shooter dies still goes off by its fuse, and comes back.
    Shoot(150);
    room.cluster.Run(0.2s);
    room[kShooter].Do([] { Own().Get<PlayerHealth>()->TakeDamage(200, "test"); });
    room.cluster.Run(2.5s);
    ExpectOut(0, 0);

    // A rocket in flight when its shooter leaves is gone from every client at once.
    room.Await([&] { return Health(kShooter) == 100; }, 6s);
    Arm("RocketLauncher");
    Place(14);
    Shoot(300);
    room.cluster.Step();
    EXPECT_EQ(Out(kTarget).second, 1u);
    room[kShooter].Do([] { Rooms().LeaveRoom(false); });
    room.Await([&] { return Out(kTarget).second == 0; }, 2s);
    room[kTarget].Do([] { EXPECT_EQ(ProjectilePool::instance->rockets.size(), 10u); });
}

TEST_F(MatchLaunchers, ReusedProjectilesStartAfreshAndTimedOutShotsFreeTheirIds) {
    // A rocket that meets nothing frees its id on its time-out, and is back in its pool.
    Arm("RocketLauncher");
    room[kShooter].Do([] {
        auto& rockets = dynamic_cast<RocketLauncher&>(OwnLauncher());
        rockets._FireRocket(Own().Position() + Vec3(0, 30, 0), LookRotation(kUp, kForward), 15, 42);
        EXPECT_TRUE(rockets.activeShots.contains(42));
    });
    // A launch under an id still held takes its place; the older rocket's time-out leaves the newer one be.
    room.cluster.Run(1s);
    const auto fireUpward = [] {
        dynamic_cast<RocketLauncher&>(OwnLauncher())
            ._FireRocket(Own().Position() + Vec3(0, 30, 0), LookRotation(kUp, kForward), 15, 42);
    };
    room[kShooter].Do(fireUpward);
    room.cluster.Run(2.2s);
    room[kShooter].Do([] { EXPECT_TRUE(OwnLauncher().activeShots.contains(42)); });
    room.cluster.Run(1s);
    room[kShooter].Do([] {
        EXPECT_TRUE(OwnLauncher().activeShots.empty());
        EXPECT_EQ(ProjectilePool::instance->rockets.size(), 10u);
    });

    // A grenade that bounced comes back at its template's radius.
    Arm("GrenadeLauncher");
    Place(14);
    ShootAndReload(150);
    room.cluster.Run(3s);
    ExpectOut(0, 0);
    room[kShooter].Do([] {
        auto& grenades = ProjectilePool::instance->grenades;
        EXPECT_FLOAT_EQ(grenades.back().Grenade->sphereCollider->Radius(), Grenade::kBouncedRadius);
        std::rotate(grenades.begin(), grenades.end() - 1, grenades.end());
    });
    Shoot(150);
    room[kShooter].Do([] {
        const auto& [id, grenade] = *OwnLauncher().activeShots.begin();
        EXPECT_FLOAT_EQ(dynamic_cast<Grenade&>(*grenade).sphereCollider->Radius(), 0.15f);
    });
    room.cluster.Run(3s);

    // A sticky grenade that stuck once shows its trail again when it flies next.
    Arm("StickyGrenadeLauncher");
    ShootAndReload(150);
    Hand().Press("DetonateButton");
    room.cluster.Run(0.5s);
    room[kShooter].Do([] {
        auto& stickies = ProjectilePool::instance->stickyGrenades;
        std::rotate(stickies.begin(), stickies.end() - 1, stickies.end());
    });
    Shoot(150);
    room[kShooter].Do([] {
        const auto& [id, sticky] = *OwnLauncher().activeShots.begin();
        EXPECT_TRUE(sticky->trailRenderer->GetObject().IsActive());
    });
    room.cluster.Run(1s);
    Hand().Press("DetonateButton");
    room.cluster.Run(2.5s);

    // One stuck to a crate that is destroyed is forgotten by every client, and the button finds nothing.
    std::vector<Ref<Object>> crates;
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        crates.push_back(room[viewer].Do([&] {
            Object& crate = Runtime::Current().GetScenes().Active().Create(
                "Crate", start + way * 2.5f + Vec3(0, 0.5f, 0));
            crate.Add<BoxCollider>().SetSize({2, 1, 2});
            return Ref<Object>(crate);
        }));
    }
    room.cluster.Step();
    ShootAndReload(150);
    ExpectOut(1, 1);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        room[viewer].Do([&] { crates[viewer]->Destroy(); });
    room.cluster.Run(0.2s);
    ExpectOut(0, 0);
    Hand().Press("DetonateButton");
    room.cluster.Run(1s);
    EXPECT_EQ(Health(kTarget), 100);
}

TEST_F(MatchLaunchers, AnExplosionMadeWhenThePoolRunsOutDealsItsFullDamage) {
    Arm("RocketLauncher");
    Place(5);
    room[kShooter].Do([] { ParticlePool::instance->availableExplosions.clear(); });
    Shoot(300);
    room.cluster.Run(1s);
    EXPECT_LE(Health(kTarget), 100 - 11);
    room.cluster.Run(2s);
    room[kShooter].Do([] { EXPECT_EQ(ParticlePool::instance->availableExplosions.size(), 1u); });
}

TEST_F(MatchLaunchers, AnUltimateShotFliesAndGoesBackAsItsOwnKind) {
    Arm("RocketLauncher");
    Place(5);
    room[kShooter].Do(
        [] { UltimateManager::instance->AddUltimateProgress(UltimateManager::instance->maxProgress); });
    room.cluster.Run(0.2s);
    Hand().PressKey(Key::Q);
    room.cluster.Run(0.5s);
    Shoot(300);
    room.cluster.Run(0.2s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        room[viewer].Do([&] {
            EXPECT_EQ(ProjectilePool::instance->ultimateRockets.size(), 9u) << viewer;
            EXPECT_EQ(ProjectilePool::instance->rockets.size(), 10u) << viewer;
        });
    }
    // The ultimate explosion's value, through the rocket's direct hit.
    room.cluster.Run(3s);
    EXPECT_LE(Health(kTarget), 100 - 90);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        room[viewer].Do([] { EXPECT_EQ(ProjectilePool::instance->ultimateRockets.size(), 10u); });
}

TEST_F(MatchLaunchers, LeavingTheSceneWithShotsOutAndExplosionsBurningLeavesNoErrors) {
    Arm("StickyGrenadeLauncher");
    Place(14);
    for (int shot = 0; shot < 3; ++shot) ShootAndReload(150);
    Hand().Press("DetonateButton");
    room.cluster.Step();
    room[0].Do([] { Rooms().LoadScene("Westland"); });
    room.cluster.Run(1s);
    room.Await([&] { return AllSee(3); });
    room.cluster.Run(1s);
}

// At a desk: the left button held at the target lobs toward it on release, and F sets the grenade off.
TEST_F(MatchLaunchers, TheMouseLobsAtThePointerAndFSetsTheStickyGrenadeOff) {
    Arm("StickyGrenadeLauncher");
    Place(5);
    const Vec2 pointer = room[kShooter].Do([&] {
        const Vec3 target = Camera::Main()->WorldToScreen(start + way * 5.0f);
        return Vec2(target.x, target.y);
    });
    harness::UiDriver hand = Hand();
    hand.Down(pointer, kMouseFinger);
    room.cluster.Run(0.4s);
    hand.Up(pointer, kMouseFinger);
    room.cluster.Run(1.5s);
    EXPECT_FLOAT_EQ(Ammo(), 11);
    EXPECT_EQ(Health(kTarget), 100);
    hand.PressKey(Key::F);
    room.cluster.Run(1s);
    EXPECT_LT(Health(kTarget), 100);
    EXPECT_EQ(Health(kMate), 100);
}

TEST_F(MatchLaunchers, TheDragSetsTheSpeedOfTheArcsAndTheStickyArcEndsOnTheFirstSurface) {
    struct Case {
        const char* name;
        float drag;
        float speed;
        /// A short, low lob meets the floor within the arc's forty points.
        bool landsInSight;
    };
    const Case cases[] = {
        {"GrenadeLauncher", 100, 5, false},       {"GrenadeLauncher", 240, 8, false},
        {"GrenadeLauncher", 400, 10, false},      {"StickyGrenadeLauncher", 100, 5, true},
        {"StickyGrenadeLauncher", 400, 9, false},
    };
    for (const Case& aim : cases) {
        SCOPED_TRACE(fmt::format("{} {}", aim.name, aim.drag));
        if (room[kShooter].Do([] { return Own().Get<PlayerManager>()->weaponPrefab; }) != aim.name)
            Arm(aim.name);
        Place(14);
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        hand.Down(centre);
        hand.Move(centre + Vec2(way.x, way.z) * aim.drag);
        room.cluster.Run(0.5s);
        room[kShooter].Do([&] {
            const Launcher& launcher = OwnLauncher();
            EXPECT_NEAR(launcher.vel, aim.speed, 0.05f);
            const std::vector<Vec3>& arc = launcher.lineRenderer->points;
            ASSERT_GE(arc.size(), 2u);
            // The sticky arc stops where the shot would stick: on the floor, well short of its 40 points.
            if (aim.landsInSight) {
                EXPECT_LT(arc.size(), 40u);
                EXPECT_NEAR(arc.back().y, Own().Position().y, 0.05f);
            }
        });
        hand.Up(centre + Vec2(way.x, way.z) * aim.drag);
        room.cluster.Run(3s);
        Hand().PressKey(Key::F);
        room.cluster.Run(1s);
    }
}

/// The sentry launcher in the same match: its mini sentries and the turrets they become.
class MatchSentryLauncher : public MatchLaunchers {
protected:
    /// The shooter's team in a throw.
    static constexpr std::uint8_t kBlueByte = 2;

    MatchSentryLauncher() {
        Arm("SentryLauncher");
        Place(14);
    }

    static SentryLauncher& OwnSentries() { return *Own().Get<SentryLauncher>(); }
    std::vector<Ref<MiniSentryGun>> Turrets(std::size_t viewer) {
        return room[viewer].Do([] { return Runtime::Current().FindAll<MiniSentryGun>(); });
    }
    /// The owner's turret made from throw `id`.
    Ref<MiniSentryGun> TurretOf(int id) {
        return room[kShooter].Do([&] {
            const auto found = OwnSentries().activeShots.find(id);
            const auto* sentry = found == OwnSentries().activeShots.end()
                                     ? nullptr
                                     : dynamic_cast<MiniSentry*>(found->second.Get());
            return sentry ? sentry->miniSentryGun : Ref<MiniSentryGun>{};
        });
    }
    /// Throws a mini sentry straight down onto the ground at `where` from `height`, as a throw of the
    /// shooter's; returns its id.
    int Drop(Vec3 where, float height = 0.6f) {
        const int id = room[kShooter].Do([&] {
            SentryLauncher& launcher = OwnSentries();
            const int free = launcher.CreateRandomID();
            launcher.Call<&ThrowingLauncher::_SyncStickyGrenade>(
                Target::All, where + Vec3(0, height, 0), LookRotation(-kUp, way), 1.0f, kBlueByte,
                std::uint8_t{0}, static_cast<std::uint8_t>(free));
            return free;
        });
        room.cluster.Run(0.5s);
        return id;
    }
    /// Each throw of a series flies a little further round and further out, so that none comes down on the
    /// turret of another.
    void Throw(int shot) {
        Shoot(150 + 14.0f * static_cast<float>(shot), 12.0f * static_cast<float>(shot - 5));
        room.cluster.Run(0.8s);
    }
    void SetTitleValue(const char* key, const std::string& value) {
        for (const std::size_t viewer : {kShooter, kTarget, kMate})
            room[viewer].Do([&] { PlayFabManager::instance->titleData[key] = value; });
    }
    float Dealt() {
        return room[kShooter].Do([] { return LocalPlayerData::instance->damageDealt; });
    }
    WeaponStats Stats() {
        return room[kShooter].Do(
            [] { return WeaponStatsManager::instance->weaponStats[MiniSentryGun::kWeaponName]; });
    }
};

TEST_F(MatchSentryLauncher, AThrowPastTheCapRecallsTheOldestWhoseTurretVanishesForEveryone) {
    constexpr int kCap = kSentryLauncher.MaxActiveStickyGrenades;
    const auto cap = static_cast<std::size_t>(kCap);
    EXPECT_FALSE(Hand().IsVisible("DetonateButton"));
    room[kShooter].Do([] { EXPECT_TRUE(Own().Get<PlayerMove>()->aimAssist); });
    for (int shot = 0; shot < kCap; ++shot) Throw(shot);
    room.cluster.Run(2s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(Turrets(viewer).size(), cap) << viewer;
    // Only the shooter keeps its throws; elsewhere each went back to the pool as it landed.
    EXPECT_EQ(Out(kShooter), (std::pair<std::size_t, std::size_t>{cap, 0}));
    EXPECT_EQ(Out(kTarget), (std::pair<std::size_t, std::size_t>{0, 0}));

    const int oldest = room[kShooter].Do([] { return OwnSentries().activeStickyOrder.front(); });
    const Vec3 oldestAt = TurretOf(oldest)->GetObject().Position();
    Throw(kCap);
    EXPECT_FALSE(TurretOf(oldest));
    room.cluster.Run(2s);
    EXPECT_FLOAT_EQ(Ammo(), 12 - kCap - 1);
    room[kShooter].Do([&] {
        EXPECT_FALSE(OwnSentries().activeShots.contains(oldest));
        EXPECT_EQ(OwnSentries().activeStickyOrder.size(), cap);
    });
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        const auto turrets = Turrets(viewer);
        EXPECT_EQ(turrets.size(), cap) << viewer;
        room[viewer].Do([&] {
            for (const Ref<MiniSentryGun>& turret : turrets)
                EXPECT_GT(glm::distance(turret->GetObject().Position(), oldestAt), 0.01f) << viewer;
        });
    }

    // A new scene with the turrets standing goes without an error.
    room[kShooter].Do([] { Rooms().LoadScene("Westland"); });
    room.cluster.Run(1s);
    room.Await([&] { return AllSee(3); });
    room.cluster.Run(1s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
}

TEST_F(MatchSentryLauncher, OnlyTheGroundTakesATurretAndAnOperatorChangeTakesEverythingAway) {
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        room[viewer].Do([&] {
            Object& crate = Runtime::Current().GetScenes().Active().Create("Crate", start + way * 5.0f);
            crate.Add<BoxCollider>().SetSize({6, 1.2f, 8});
            crate.SetRotation(LookRotation(way));
        });
    }
    room.cluster.Step();
    ShootAndReload(150);
    room.cluster.Run(3s);
    // It rests on the crate, counts toward the cap, and stays a throw on every client.
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
        EXPECT_EQ(Out(viewer).second, 1u) << viewer;
    }
    EXPECT_EQ(Out(kShooter).first, 1u);

    Drop(start + Side() * 5.0f);
    Drop(start + Side() * 5.0f + way);
    room.cluster.Run(1s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(Turrets(viewer).size(), 2u) << viewer;

    Arm("GrenadeLauncher");
    room.cluster.Run(0.5s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
        EXPECT_EQ(Out(viewer), (std::pair<std::size_t, std::size_t>{0, 0})) << viewer;
        room[viewer].Do([&] { EXPECT_EQ(ProjectilePool::instance->miniSentrys.size(), 10u) << viewer; });
    }
}

TEST_F(MatchSentryLauncher, ATurretShootsOpponentsEveryHalfSecondAndMissesWhatComesFirst) {
    // Beside the track, out of the cart's way.
    const Vec3 lane = start + Side() * 4.0f;
    Drop(lane + way * 2.0f);
    room[kTarget].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(lane + way * 6.0f); });
    room.Await([&] { return Health(kTarget) < 100; }, 3s);
    room.cluster.Run(2.05s);
    // "minisentrygun_damage" a shot, booked under the launcher's statistics.
    const int hurt = 100 - Health(kTarget);
    EXPECT_GE(hurt, 4 * 12);
    EXPECT_LE(hurt, 5 * 12);
    EXPECT_EQ(hurt % 12, 0);
    EXPECT_FLOAT_EQ(Dealt(), static_cast<float>(hurt));
    EXPECT_EQ(Stats().hit, hurt / 12);
    EXPECT_EQ(Health(kMate), 100);

    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> clear;
    };
    const Vec3 between = lane + way * 4.0f;
    std::vector<Ref<Object>> walls;
    const Case cases[] = {
        {"a team-mate in the line",
         [&] { room[kMate].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(between); }); },
         [&] {
             room[kMate].Do(
                 [&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(between + Side() * 4.0f); });
         }},
        {"a low wall under the line of sight",
         [&] {
             for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
                 walls.push_back(room[viewer].Do([&] {
                     Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", between);
                     wall.Add<BoxCollider>([](BoxCollider& box) {
                         box.SetSize({3, 0.9f, 0.3f});
                         box.SetCenter({0, 0.45f, 0});
                     });
                     wall.SetRotation(LookRotation(way));
                     return Ref<Object>(wall);
                 }));
             }
         },
         [&] {
             for (const Ref<Object>& wall : walls) wall->Destroy();
         }},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        blocked.block();
        room.cluster.Run(0.6s);
        const int before = Health(kTarget);
        const WeaponStats was = Stats();
        room.cluster.Run(2s);
        EXPECT_EQ(Health(kTarget), before);
        EXPECT_EQ(Health(kMate), 100);
        EXPECT_EQ(Stats().hit, was.hit);
        EXPECT_EQ(Stats().miss - was.miss, 4) << "it goes on firing every half second";
        blocked.clear();
        room.cluster.Step();
    }
}

TEST_F(MatchSentryLauncher, TheUltimateDoublesTheStandingTurretsInTheByteThatAHitTravelsIn) {
    SetTitleValue(title::kMiniSentryGunDamage, "200");
    const Vec3 lane = start + Side() * 4.0f;
    const int standing = Drop(lane + way * 2.0f);
    // This one is still falling when the ultimate begins.
    const int falling = Drop(start - way * 5.0f, 12);
    room[kShooter].Do(
        [] { UltimateManager::instance->AddUltimateProgress(UltimateManager::instance->maxProgress); });
    room.cluster.Run(0.2s);
    Hand().PressKey(Key::Q);
    room.cluster.Run(2s);
    room[kShooter].Do([&] {
        EXPECT_TRUE(TurretOf(standing)->ultimate);
        EXPECT_EQ(TurretOf(standing)->ultimate_damage, 144) << "400 in a byte";
        ASSERT_TRUE(TurretOf(falling));
        EXPECT_FALSE(TurretOf(falling)->ultimate);
    });

    room[kTarget].Do([&] {
        Own().Get<PlayerHealth>()->currentHealth = 1000;
        Own().Get<PhotonTransformViewPlayer>()->Teleport(lane + way * 5.0f);
    });
    room.Await([&] { return Dealt() > 0; }, 3s);
    EXPECT_FLOAT_EQ(Dealt(), 144);
    room.cluster.Run(0.3s);
    EXPECT_EQ(Health(kTarget), 1000 - 144);
    // Every copy of the engaging turret shows the ultimate flash, and only that.
    const auto flashes = [&](std::size_t viewer) {
        return room[viewer].Do([&] {
            for (const Ref<MiniSentryGun>& turret : Turrets(viewer)) {
                if (glm::distance(turret->GetObject().Position(), lane) < 2.5f)
                    return std::pair{turret->muzzleFlash->IsPlaying(),
                                     turret->muzzleFlashUltimate->IsPlaying()};
            }
            return std::pair{false, false};
        });
    };
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(flashes(viewer), (std::pair{false, true})) << viewer;

    room[kShooter].Do([] { Own().Get<PlayerManager>()->DeactivateUltimate(); });
    room.cluster.Run(0.2s);
    room[kShooter].Do([&] {
        EXPECT_FALSE(TurretOf(standing)->ultimate);
        EXPECT_FALSE(TurretOf(falling)->ultimate);
    });
    // One shot puts the ultimate flash out, the next lights the normal one.
    room.cluster.Run(1s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(flashes(viewer), (std::pair{true, false})) << viewer;
}

TEST_F(MatchSentryLauncher, EveryClientSeesTheSameHealthAndTheFeedLineOfADestroyedTurret) {
    const int id = Drop(start + Side() * 4.0f);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(room[viewer].Do([&] { return Turrets(viewer).front()->health; }), 40) << viewer;
    // The owner's team cannot hurt it.
    room[kMate].Do([&] { Turrets(kMate).front()->AddDamage(30, weapon_bytes::kRocket); });
    room[kTarget].Do([&] { Turrets(kTarget).front()->AddDamage(30, weapon_bytes::kRocket); });
    room.cluster.Run(0.3s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate})
        EXPECT_EQ(room[viewer].Do([&] { return Turrets(viewer).front()->health; }), 10) << viewer;

    room[kTarget].Do([&] { Turrets(kTarget).front()->AddDamage(30, weapon_bytes::kRocket); });
    room.cluster.Run(0.5s);
    for (const std::size_t viewer : {kShooter, kTarget, kMate}) {
        EXPECT_TRUE(Turrets(viewer).empty()) << viewer;
        const std::vector<std::string> victims = room[viewer].Do([] {
            std::vector<std::string> rows;
            for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                if (child->IsActiveSelf() && line && line->killer->GetText() == "Rider2")
                    rows.push_back(line->victim->GetText());
            }
            return rows;
        });
        EXPECT_THAT(victims, testing::ElementsAre("SentryGun (Rider1)")) << viewer;
    }
    // Its mini sentry is back in the shooter's pool.
    room[kShooter].Do([&] {
        EXPECT_FALSE(OwnSentries().activeShots.contains(id));
        EXPECT_EQ(ProjectilePool::instance->miniSentrys.size(), 10u);
    });
}

}  // namespace

}  // namespace railhead::test
