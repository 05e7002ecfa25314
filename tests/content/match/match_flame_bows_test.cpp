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
#include "game/common/index_manager.h"
#include "game/common/layers.h"
#include "game/match/colour_reference.h"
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
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/flame/fire.h"
#include "game/weapons/flame/flame_thrower.h"
#include "game/weapons/flame/flame_thrower_references.h"
#include "game/weapons/flame/flamethrower_fire.h"
#include "game/weapons/flame/flamethrower_particle_collisions.h"
#include "game/weapons/projectiles/arrow.h"
#include "game/weapons/stations/replenisher.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

/// Blue's shooter, Red's target straight ahead, and a Blue team-mate beside the target.
class MatchFlameAndBows : public TargetRange {
protected:
    void Place(float distance) {
        Stand(start + way * distance, start + way * distance + Side() * 1.2f);
        // Until every client shows them where they now stand.
        room.cluster.Run(1s);
    }
    void Heal() {
        for (const std::size_t member : kEveryone)
            room[member].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
    }
    void Ultimate(bool on) {
        const int shooter = room[kShooter].Do([] { return Rooms().LocalPlayer().Actor(); });
        for (const std::size_t viewer : kEveryone) {
            room[viewer].Do([&] {
                for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>())
                    if (avatar->playerID == shooter) avatar->ultimateMode = on;
            });
        }
    }
    /// Holds the look stick toward the target for `held`, and lets go.
    void Hold(std::chrono::duration<double> held) {
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        const Vec2 pulled = centre + Vec2(way.x, way.z) * 150.0f;
        hand.Down(centre);
        hand.Move(pulled);
        room.cluster.Run(held);
        hand.Up(pulled);
    }
    /// Out of the pools on one client: arrows in flight and fires burning.
    std::pair<std::size_t, std::size_t> Out(std::size_t viewer) {
        return room[viewer].Do([] {
            const auto active = [](const auto& all) {
                return static_cast<std::size_t>(std::ranges::count_if(
                    all, [](const auto& one) { return one->GetObject().IsActiveSelf(); }));
            };
            return std::pair{active(Runtime::Current().FindAll<Arrow>(Search::All)),
                             active(Runtime::Current().FindAll<Fire>(Search::All))};
        });
    }
    void ExpectNothingOut() {
        for (const std::size_t viewer : kEveryone)
            EXPECT_EQ(Out(viewer), (std::pair<std::size_t, std::size_t>{}));
    }
    void BuildWall(float at) {
        room[kShooter].Do([&] {
            Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", start + way * at);
            wall.Add<BoxCollider>().SetSize({4, 4, 0.3f});
            wall.SetRotation(LookRotation(way));
        });
        room.cluster.Step();
    }
};

struct WeaponCase {
    const char* name;
    std::uint8_t weapon;
    float ammo;
    /// How long the stick is held for one round of fire, and what that round costs and deals.
    std::chrono::milliseconds held;
    float spent;
    /// Damage of the round, normal and ultimate, as a range.
    int least, most;
    int leastUltimate, mostUltimate;
};

// The flame: a cycle every 0.1 s at 6-9 (10-13) once it lights, then burning; 5 ammunition a second.
// The bow: one arrow of 35 (50) on release. The automatic bow: arrows at 0.3 s and 0.9 s of 34 (50).
constexpr WeaponCase kWeapons[] = {
    {"Flamethrower", weapon_bytes::kFlame, 100, 1000ms, 5, 30, 95, 60, 100},
    {"Bow", weapon_bytes::kBow, 20, 300ms, 1, 35, 35, 50, 50},
    {"Autobow", weapon_bytes::kAutobow, 30, 1000ms, 2, 68, 68, 100, 100},
};

TEST_F(MatchFlameAndBows, EachWeaponsCadenceAmmunitionAndDamageSparesTeamMatesAndItsKillReachesTheFeed) {
    for (const WeaponCase& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        Arm(weapon.name);
        EXPECT_FLOAT_EQ(Ammo(), weapon.ammo);
        for (const bool ultimate : {false, true}) {
            SCOPED_TRACE(ultimate ? "ultimate" : "normal");
            Place(3);
            Heal();
            Ultimate(ultimate);
            const float before = Ammo();
            Hold(weapon.held);
            // Arrows land and the first burn tick arrives; no more than that.
            room.cluster.Run(0.4s);
            const int dealt = 100 - Health(kTarget);
            EXPECT_GE(dealt, ultimate ? weapon.leastUltimate : weapon.least);
            EXPECT_LE(dealt, ultimate ? weapon.mostUltimate : weapon.most);
            EXPECT_NEAR(Ammo(), before - weapon.spent, 0.2f);
            EXPECT_EQ(Health(kMate), 100);
            EXPECT_EQ(Health(kShooter), 100);
            room.Await([&] { return Out(kTarget) == std::pair<std::size_t, std::size_t>{}; }, 7s);
        }
        Ultimate(false);

        // Round after round until the target falls; every client's feed names the weapon.
        for (int round = 0; round < 8; ++round) {
            if (room[kTarget].Do([] { return Own().Get<PlayerHealth>()->dead; })) break;
            Place(3);
            Hold(weapon.held);
            room.cluster.Run(0.6s);
        }
        room.cluster.Run(0.5s);
        const std::string icon =
            room[kShooter].Do([&] { return IndexManager::GetWeaponIcon(weapon.weapon); });
        for (const std::size_t viewer : kEveryone)
            EXPECT_THAT(KillIcons(viewer), testing::Contains(icon)) << viewer;
        EXPECT_EQ(Health(kMate), 100);
        room.Await([&] { return Health(kTarget) == 100; }, 8s);
        ExpectNothingOut();
        room[kShooter].Do([] { EXPECT_GT(LocalPlayerData::instance->damageDealt, 0); });
    }
}

TEST_F(MatchFlameAndBows, TheFlameReachesFiveUnitsStopsAtWallsAndDrainsOnlyWhileHeld) {
    Arm("Flamethrower");
    // An idle flamethrower counts no misses, and a change of mode while idle lights nothing anywhere.
    Ultimate(true);
    room.cluster.Run(1s);
    Ultimate(false);
    room[kShooter].Do([] {
        const auto& references = *Own().GetInChildren<FlameThrowerReferences>();
        EXPECT_EQ(references.damageParticles->GetObject().Get<FlamethrowerParticleCollisions>()->misses, 0);
    });
    for (const std::size_t viewer : kEveryone) {
        room[viewer].Do([] {
            for (const Ref<FlameThrowerReferences>& references :
                 Runtime::Current().FindAll<FlameThrowerReferences>())
                EXPECT_FALSE(references->flameThrowerUltimate->IsPlaying());
        });
    }
    struct Case {
        const char* what;
        float distance;
        float wall;
        bool hurts;
    };
    const Case cases[] = {
        {"within reach", 4, 0, true},
        {"beyond reach", 7.5f, 0, false},
        {"behind a wall", 3, 1.5f, false},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(shot.what);
        Place(shot.distance);
        Heal();
        if (shot.wall > 0) BuildWall(shot.wall);
        Hold(600ms);
        room.cluster.Run(0.3s);
        EXPECT_EQ(Health(kTarget) < 100, shot.hurts) << Health(kTarget);
        // The burn runs out before the next case.
        room.cluster.Run(6s);
    }
    // Raising the shield mid-flame puts it out as a release does: nothing more burns or drains.
    {
        harness::UiDriver hand{room[kShooter].client.GetRuntime(), [this] { room.cluster.Step(); }};
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        Place(3);
        hand.Down(centre);
        hand.Move(centre + Vec2(way.x, way.z) * 150.0f);
        room.cluster.Run(0.3s);
        room[kShooter].Do([] { Own().Get<PlayerMove>()->shieldActive = true; });
        room.cluster.Run(0.3s);
        const float left = Ammo();
        room.cluster.Run(1s);
        EXPECT_FLOAT_EQ(Ammo(), left);
        room[kShooter].Do([] {
            EXPECT_FALSE(Own().Get<FlameThrower>()->fire);
            EXPECT_FALSE(Own().GetInChildren<FlameThrowerReferences>()->flameThrower->IsPlaying());
        });
        hand.Up(centre);
        room[kShooter].Do([] { Own().Get<PlayerMove>()->shieldActive = false; });
        room.cluster.Run(6s);
    }

    // Holding with nothing left lights nothing, and the counter stays at 0.
    room[kShooter].Do([] { Own().Get<PlayerAmmo>()->currentAmmo = 0; });
    Place(3);
    Heal();
    Hold(500ms);
    room.cluster.Run(0.3s);
    EXPECT_EQ(Health(kTarget), 100);
    EXPECT_FLOAT_EQ(Ammo(), 0);
}

TEST_F(MatchFlameAndBows, AFlameHitBurnsFiveTicksOfFiveAndAFreshHitRestartsTheCount) {
    Arm("Flamethrower");
    Place(10);
    Heal();
    // One hit of the flame, as the shooter's damage stream deals it: 8, then 5 a second for five seconds.
    const auto flame = [&] {
        room[kShooter].Do([] {
            for (const Ref<PlayerHealth>& victim : Runtime::Current().FindAll<PlayerHealth>()) {
                if (victim->GetObject().layer == layers::kRed)
                    victim->TakeDamage(8, weapon_bytes::kFlame, {}, victim->GetObject().Position(), false,
                                       false);
            }
        });
    };
    flame();
    room.cluster.Run(0.2s);
    EXPECT_EQ(Health(kTarget), 100 - 8 - 5);
    for (const std::size_t viewer : kEveryone) EXPECT_EQ(Out(viewer).second, 1u) << viewer;
    room.cluster.Run(2.5s);
    EXPECT_EQ(Health(kTarget), 100 - 8 - 3 * 5);

    // A fresh hit at 2.7 s: five more ticks follow in the old rhythm, the last at 7 s.
    flame();
    room.cluster.Run(4.4s);
    EXPECT_EQ(Health(kTarget), 100 - 16 - 8 * 5);
    room.cluster.Run(1s);
    EXPECT_EQ(Health(kTarget), 100 - 16 - 8 * 5);
    room.Await([&] { return Out(kTarget).second == 0 && Out(kShooter).second == 0; }, 2s);
    EXPECT_EQ(Health(kMate), 100);
    for (const std::size_t viewer : kEveryone)
        room[viewer].Do([] { EXPECT_EQ(ParticlePool::instance->fire.size(), 6u); });

    // A burning player who dies keeps nothing of the fire.
    flame();
    room.cluster.Run(0.5s);
    room[kTarget].Do([] { Own().Get<PlayerHealth>()->TakeDamage(200, "test"); });
    room.cluster.Run(1.5s);
    ExpectNothingOut();

    // Nor does one who swaps operator mid-burn: the fire goes back to every client's pool, not with him.
    room.Await([&] { return Health(kTarget) == 100; }, 8s);
    flame();
    room.cluster.Run(0.5s);
    room[kTarget].Do([] { GameManager::instance->SelectOperator("Bow"); });
    room.Await([&] { return Avatars(3, "Bow"); });
    room.cluster.Run(1.5s);
    ExpectNothingOut();
    for (const std::size_t viewer : kEveryone)
        room[viewer].Do([] { EXPECT_EQ(ParticlePool::instance->fire.size(), 6u); });
}

TEST_F(MatchFlameAndBows, TheSweptBoxBurnsTheFirstOpponentAlongTheFlameOnTheShootersClientAlone) {
    Arm("Flamethrower");
    Place(12);
    Heal();
    // Lined up along where the nozzle points, on the ground the shooter stands on.
    const auto [origin, ahead] = room[kShooter].Do([] {
        const Object& sweep = *Own().GetInChildren<FlameThrowerReferences>()->flameCollider;
        EXPECT_FALSE(sweep.IsActiveSelf());
        const Vec3 at = sweep.Position();
        return std::pair{Vec3(at.x, Own().Position().y, at.z), Normalized(Flat(sweep.Forward()))};
    });
    const Vec3 side{-ahead.z, 0, ahead.x};
    const auto stand = [&](std::size_t member, Vec3 at) {
        room[member].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(at); });
    };
    // Switched on in every copy of the shooter's weapon, as a scene would.
    const auto sweepOn = [&](bool on) {
        for (const std::size_t viewer : kEveryone) {
            Object& avatar = AvatarCopy(room, kShooter, viewer);
            room[viewer].Do(
                [&] { avatar.GetInChildren<FlameThrowerReferences>()->flameCollider->SetActive(on); });
        }
    };
    struct Case {
        const char* what;
        float target;
        /// Where the team-mate stands along the flame; 0 for off to the side.
        float mate;
        float wall;
        int hits, misses;
        int dealt;
    };
    // Three sweeps in 0.6 s of 5 each, and the first burn tick of the fire they light.
    const Case cases[] = {
        {"in the box", 3, 0, 0, 3, 0, 3 * 5 + 5},
        {"beyond reach", 7.5f, 0, 0, 0, 0, 0},
        {"behind a wall", 3, 0, 1.5f, 0, 3, 0},
        {"behind a team-mate", 3.5f, 1.5f, 0, 0, 3, 0},
    };
    for (const Case& sweep : cases) {
        SCOPED_TRACE(sweep.what);
        stand(kTarget, origin + ahead * sweep.target);
        stand(kMate, sweep.mate > 0 ? origin + ahead * sweep.mate : origin + ahead * 3.0f + side * 2.0f);
        Ref<Object> wall;
        if (sweep.wall > 0) {
            room[kShooter].Do([&] {
                Object& built =
                    Runtime::Current().GetScenes().Active().Create("Wall", origin + ahead * sweep.wall);
                built.Add<BoxCollider>().SetSize({4, 4, 0.3f});
                built.SetRotation(LookRotation(ahead));
                wall = built;
            });
        }
        room.cluster.Run(1s);
        Heal();
        sweepOn(true);
        room.cluster.Run(0.6s);
        room[kShooter].Do([&] {
            const FlamethrowerFire& dealer =
                *Own().GetInChildren<FlameThrowerReferences>()->flameCollider->Get<FlamethrowerFire>();
            EXPECT_EQ(dealer.hits, sweep.hits);
            EXPECT_EQ(dealer.misses, sweep.misses);
        });
        sweepOn(false);
        room.cluster.Run(0.3s);
        EXPECT_EQ(100 - Health(kTarget), sweep.dealt);
        EXPECT_EQ(Health(kMate), 100);
        EXPECT_EQ(Health(kShooter), 100);
        if (wall) room[kShooter].Do([&] { wall->Destroy(); });
        room.cluster.Run(6s);
    }
}

TEST_F(MatchFlameAndBows, TheSweptBoxBurnsTheOpponentsStationAndStopsUnhurtAtItsOwn) {
    Arm("Flamethrower");
    for (const Team side : {Team::Red, Team::Blue}) {
        SCOPED_TRACE(TeamName(side));
        const bool opponents = side == Team::Red;
        // The shooter stands with the nozzle two and a half units short of the station's body.
        const Vec3 at = room[kShooter].Do([&] {
            const replenisher& station = side == Team::Red ? *GameManager::instance->replenisherRed
                                                           : *GameManager::instance->replenisherBlue;
            const Object& nozzle = *Own().GetInChildren<FlameThrowerReferences>()->flameCollider;
            const Vec3 ahead = Normalized(Flat(nozzle.Forward()));
            const Vec3 body = station.damageCollider->Position();
            return body - ahead * 2.5f - Flat(nozzle.Position() - Own().Position());
        });
        room[kShooter].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(at); });
        room.cluster.Run(1s);
        const auto stationHealth = [&] {
            return room[kShooter].Do([&] {
                return (side == Team::Red ? GameManager::instance->replenisherRed
                                          : GameManager::instance->replenisherBlue)
                    ->health;
            });
        };
        const int before = stationHealth();
        const auto dealer = [] {
            return Own().GetInChildren<FlameThrowerReferences>()->flameCollider->Get<FlamethrowerFire>();
        };
        room[kShooter].Do([&] { dealer()->GetObject().SetActive(true); });
        room.cluster.Run(0.6s);
        room[kShooter].Do([&] {
            EXPECT_EQ(dealer()->hits, 3);
            EXPECT_EQ(dealer()->dealtDamage, opponents);
            dealer()->GetObject().SetActive(false);
        });
        room.cluster.Run(0.3s);
        EXPECT_EQ(before - stationHealth(), opponents ? 3 * 5 : 0);
    }
}

TEST_F(MatchFlameAndBows, ArrowsFlyThroughPlayersStopAtWallsAndTheBowWaitsForItsReload) {
    Arm("Bow");
    Place(6);
    Heal();
    // A release during the reload looses nothing; the next one after it does.
    Hold(200ms);
    Hold(100ms);
    EXPECT_FLOAT_EQ(Ammo(), 19);
    room.cluster.Run(0.6s);
    Hold(200ms);
    EXPECT_FLOAT_EQ(Ammo(), 18);
    room.cluster.Run(0.5s);
    EXPECT_EQ(Health(kTarget), 100 - 2 * 35);
    // Each client draws the arrows still out in the colour of the shooter's side as it sees that side.
    for (const std::size_t viewer : kEveryone) {
        room[viewer].Do([&] {
            const ColourReference& colours = *ColourReference::instance;
            const Colour expected = (viewer == kTarget ? colours.EnemyTrail : colours.TeamTrail).Evaluate(0);
            int out = 0;
            for (const Ref<Arrow>& arrow : Runtime::Current().FindAll<Arrow>(Search::All)) {
                if (!arrow->GetObject().IsActiveSelf()) continue;
                ++out;
                EXPECT_EQ(arrow->trailRenderer->colours.Evaluate(0), expected) << viewer;
            }
            EXPECT_GT(out, 0) << viewer;
        });
    }

    // A wall before the target stops the arrow on every client.
    Heal();
    BuildWall(3);
    Hold(200ms);
    room.cluster.Run(0.8s);
    EXPECT_EQ(Health(kTarget), 100);
    room.cluster.Run(2s);
    ExpectNothingOut();

    // Raising the shield ends the automatic bow's volley as a release does.
    Arm("Autobow");
    Place(6);
    harness::UiDriver hand{room[kShooter].client.GetRuntime(), [this] { room.cluster.Step(); }};
    const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
    hand.Down(centre);
    hand.Move(centre + Vec2(way.x, way.z) * 150.0f);
    room.cluster.Run(0.5s);
    room[kShooter].Do([] { Own().Get<PlayerMove>()->shieldActive = true; });
    room.cluster.Run(1.5s);
    EXPECT_FLOAT_EQ(Ammo(), 29);
    hand.Up(centre);
    room[kShooter].Do([] { Own().Get<PlayerMove>()->shieldActive = false; });
}

}  // namespace
}  // namespace railhead::test
