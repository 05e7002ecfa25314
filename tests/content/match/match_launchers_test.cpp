#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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
#include "game/match/projectile_pool.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/launchers/explosion_damage.h"
#include "game/weapons/launchers/launcher.h"
#include "game/weapons/projectiles/launched_projectile.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

/// Blue's launcher, Red's target, and a Blue team-mate who stands beside the target.
class MatchLaunchers : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::size_t kShooter = 0;
    static constexpr std::size_t kTarget = 1;
    static constexpr std::size_t kMate = 2;

    MatchLaunchers() : room(3, {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        for (std::size_t i = 0; i < kTeams.size(); ++i) {
            OneRoom::Member& member = room[i];
            member.Build([&] {
                Object& lobby = member.client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
                lobby.Add<MatchMaking>().SetEnabled(false);
            });
            member.Do([&] {
                Rooms().SetNickname(fmt::format("Rider{}", i + 1));
                MatchMaking::instance->SetPlayerTeam(kTeams[i]);
            });
        }
        room.cluster.Run(0.5s);
        room[0].Do([] { Rooms().LoadScene("Westland"); });
        room.Await([&] { return AllSee(3); });
        const auto [from, to] = room[0].Do([] {
            const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
            return std::pair{track.PointAtDistance(6), track.PointAtDistance(14)};
        });
        start = from;
        way = Normalized(Flat(to - from));
    }

    bool AllSee(std::size_t avatars) {
        return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
            return member.Do([&] { return Runtime::Current().FindAll<PlayerManager>().size() == avatars; });
        });
    }
    static Object& Own() { return *GameManager::instance->localPlayer; }
    static Launcher& OwnLauncher() { return *Own().Get<Launcher>(); }

    /// Swaps the shooter's operator and waits until every client has the new avatar.
    void Arm(const std::string& name) {
        room[kShooter].Do([&] { GameManager::instance->SelectOperator(name); });
        room.Await([&] {
            return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
                return member.Do([&] {
                    const auto avatars = Runtime::Current().FindAll<PlayerManager>();
                    return avatars.size() == 3 &&
                           std::ranges::count_if(avatars, [&](const Ref<PlayerManager>& avatar) {
                               return avatar->weaponPrefab == name;
                           }) == 1;
                });
            });
        });
        room.cluster.Run(0.5s);
    }
    /// The shooter at the start, the target `distance` ahead, the team-mate a little to its side.
    void Place(float distance, float mateAside = 1.2f) {
        const Vec3 side{-way.z, 0, way.x};
        room[kShooter].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(start); });
        room[kTarget].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(start + way * distance); });
        room[kMate].Do([&] {
            Own().Get<PhotonTransformViewPlayer>()->Teleport(start + way * distance + side * mateAside);
        });
        room.cluster.Run(0.5s);
    }
    int Health(std::size_t member) {
        return room[member].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
    }
    float Ammo() {
        return room[kShooter].Do([] { return Own().Get<PlayerAmmo>()->currentAmmo; });
    }
    harness::UiDriver Hand() {
        return {room[kShooter].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }
    /// Holds the look stick `drag` pixels toward the target for a moment, and lets go.
    void Shoot(float drag) {
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        hand.Down(centre);
        hand.Move(centre + Vec2(way.x, way.z) * drag);
        room.cluster.Run(0.3s);
        hand.Up(centre + Vec2(way.x, way.z) * drag);
    }

    /// The kill-feed pictures of the lines that name the shooter as killer.
    std::vector<std::string> KillIcons(std::size_t viewer) {
        return room[viewer].Do([] {
            std::vector<std::string> icons;
            for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                if (child->IsActiveSelf() && line && line->killer->GetText() == "Rider1")
                    icons.push_back(line->weapon->picture);
            }
            return icons;
        });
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

    OneRoom room;
    Vec3 start{};
    Vec3 way{};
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
        wall.SetRotation(glm::quatLookAt(-way, Vec3(0, 1, 0)));
    });
    room.cluster.Step();
    Blast(before, false);
    EXPECT_EQ(Health(kTarget), 100);
}

}  // namespace

}  // namespace railhead::test
