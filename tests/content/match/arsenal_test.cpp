#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/match/match_room.h"
#include "content/match/player/operators.h"
#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/index_manager.h"
#include "game/match/countdown_timer.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/payload/payload_manager.h"
#include "game/one_room.h"
#include "game/weapons/flame/fire.h"
#include "game/weapons/launchers/launcher.h"
#include "game/weapons/projectiles/launched_projectile.h"
#include "harness/road_to_match.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

using harness::Trigger;

/// What one round of fire deals to the target, at least and at most.
struct Bounds {
    int least = 0;
    int most = 0;
    /// What every shot deals, where that is fixed: the total is a whole number of them.
    int step = 1;
};

struct Row;
/// A round's damage from the title data, read on the shooter's client: `shots` is what the round spent.
using Deals = Bounds (*)(const Row& row, bool ultimate, float shots);

struct Row {
    const char* name;
    std::uint8_t weapon;
    Trigger trigger;
    /// How far the look stick is pulled toward the target, and how long it is held for one round.
    float drag = 150;
    std::chrono::milliseconds held{300};
    /// The ammunition that one round spends. A weapon that reloads is worked twice in a row, and the second
    /// pull, within the reload, fires nothing.
    float leastSpent = 1;
    float mostSpent = 1;
    /// The target is hurt `near` ahead, and nothing is hurt `far` ahead; a `far` of 0 stands for a shot
    /// that flies for its whole lifetime, past any open ground there is to stand on.
    float near = 3;
    float far = 0;
    /// How long after the round its hits have all landed.
    std::chrono::milliseconds lands{300};
    /// The title data that the weapon reads for its damage, normal and ultimate, and what a round makes of
    /// it.
    const char* damageKey;
    const char* ultimateKey;
    Deals deals;
    /// What a hit's roll is divided by at `near`, at least and at most.
    int nearest = 1;
    int farthest = 1;
    /// For a weapon whose ultimate strengthens what already stands: how long its shot takes to stand. Its
    /// ultimate begins then, rather than before the round, and only what comes after counts.
    std::chrono::milliseconds stands{};
};

const char* Key(const Row& row, bool ultimate) {
    return ultimate ? row.ultimateKey : row.damageKey;
}

std::runtime_error NoTitleData(const Row& row) {
    return std::runtime_error(fmt::format("the title data has no {}", row.damageKey));
}

/// `count` hits, each of a roll of the title data's range divided as the row says.
Bounds Rolls(const Row& row, bool ultimate, int count) {
    const std::optional<DamageConfig> range = title::Range(Key(row, ultimate));
    if (!range) throw NoTitleData(row);
    return {count * (range->min / row.farthest), std::min(100, count * (range->max / row.nearest))};
}

/// Every shot spent hits once.
Bounds EachShotRolls(const Row& row, bool ultimate, float shots) {
    return Rolls(row, ultimate, static_cast<int>(std::lround(shots)));
}

/// Four pellets, five with the title data's extra one, all on the target at `near`.
Bounds Pellets(const Row& row, bool ultimate, float /*shots*/) {
    return Rolls(row, ultimate, title::Text(title::kShotgunExtraBullet) == "true" ? 5 : 4);
}

/// A cycle every 0.1 s once it lights, for at least half of the second held, and the first tick of the burn.
Bounds Cycles(const Row& row, bool ultimate, float /*shots*/) {
    const Bounds cycle = Rolls(row, ultimate, 1);
    return {5 * cycle.least, std::min(100, 10 * cycle.most + 5)};
}

/// Every shot spent hits with the title data's integer.
Bounds EachShotFixed(const Row& row, bool ultimate, float shots) {
    const std::optional<int> value = title::Integer(Key(row, ultimate));
    if (!value) throw NoTitleData(row);
    const int dealt = std::min(100, static_cast<int>(std::lround(shots)) * *value);
    return {dealt, dealt, *value};
}

/// An explosion deals the title data's value at the chest, and a seventh of it at the edge of its fall-off.
Bounds Explodes(const Row& row, bool ultimate, float /*shots*/) {
    const std::optional<int> value = title::Integer(Key(row, ultimate));
    if (!value) throw NoTitleData(row);
    return {*value / 7, std::min(100, *value)};
}

/// The turret fires every 0.5 s once its start time is up, each shot of the title data's value, doubled by
/// the ultimate: at most four in two seconds, and no fewer than three once it stands.
Bounds TurretShots(const Row& row, bool ultimate, float /*shots*/) {
    const std::optional<int> value = title::Integer(row.damageKey);
    if (!value) throw NoTitleData(row);
    const int shot = (ultimate ? 2 : 1) * *value;
    return {(ultimate ? 3 : 1) * shot, std::min(100, 4 * shot), shot};
}

// Cadences: the rifle fires every 0.11 s, the carbine every 0.14 s, the rotary gun every 0.13 s, the scatter
// gun every 0.12 s, the blaster 0.3 s after the pull and then every 0.4 s; the flame drains 5 a second; the
// automatic bow looses at 0.3 s and 0.9 s; the turret of a thrown sentry fires every 0.5 s. The rest fire
// once per release and then reload.
// clang-format off
const Row kRows[] = {
    {.name = "AssaultRifle", .weapon = weapon_bytes::kAssaultRifle, .trigger = Trigger::Hold,
     .held = 500ms, .leastSpent = 4, .mostSpent = 6, .far = 10,
     .damageKey = title::kArDamage, .ultimateKey = title::kArDamageUltimate, .deals = EachShotRolls},
    // Each pellet's roll is divided by the two to three units from the muzzle to the target.
    {.name = "Shotgun", .weapon = weapon_bytes::kShotgun, .trigger = Trigger::Release,
     .far = 7,
     .damageKey = title::kShotgunDamage, .ultimateKey = title::kShotgunDamageUltimate, .deals = Pellets,
     .nearest = 2, .farthest = 3},
    {.name = "AK47", .weapon = weapon_bytes::kAK47, .trigger = Trigger::Hold,
     .held = 500ms, .leastSpent = 3, .mostSpent = 5, .far = 10,
     .damageKey = title::kAk47Damage, .ultimateKey = title::kAk47DamageUltimate, .deals = EachShotRolls},
    {.name = "Minigun", .weapon = weapon_bytes::kMinigun, .trigger = Trigger::Hold,
     .held = 500ms, .leastSpent = 3, .mostSpent = 5, .far = 12.5f,
     .damageKey = title::kMinigunDamage, .ultimateKey = title::kMinigunDamageUltimate, .deals = EachShotRolls},
    // Its roll is divided by the whole units from the muzzle to the hit: two at this distance.
    {.name = "Buttercup", .weapon = weapon_bytes::kButtercup, .trigger = Trigger::Hold,
     .held = 500ms, .leastSpent = 4, .mostSpent = 6, .far = 8,
     .damageKey = title::kButtercupDamage, .ultimateKey = title::kButtercupDamageUltimate, .deals = EachShotRolls,
     .nearest = 2, .farthest = 2},
    {.name = "Bulldog", .weapon = weapon_bytes::kBulldog, .trigger = Trigger::Hold,
     .held = 800ms, .leastSpent = 2, .mostSpent = 3, .far = 9,
     .damageKey = title::kBulldogDamage, .ultimateKey = title::kBulldogDamageUltimate, .deals = EachShotRolls},
    {.name = "GrenadeLauncher", .weapon = weapon_bytes::kGrenade, .trigger = Trigger::Lob,
     .near = 5, .far = 14, .lands = 3000ms,
     .damageKey = title::kExplosionDamage, .ultimateKey = title::kExplosionDamageUltimate, .deals = Explodes},
    {.name = "StickyGrenadeLauncher", .weapon = weapon_bytes::kStickyGrenade, .trigger = Trigger::Detonate,
     .drag = 200, .near = 5, .far = 14, .lands = 2500ms,
     .damageKey = title::kExplosionDamage, .ultimateKey = title::kExplosionDamageUltimate, .deals = Explodes},
    {.name = "RocketLauncher", .weapon = weapon_bytes::kRocket, .trigger = Trigger::Straight,
     .drag = 300, .near = 5, .lands = 2000ms,
     .damageKey = title::kExplosionDamage, .ultimateKey = title::kExplosionDamageUltimate, .deals = Explodes},
    // Its ultimate doubles the turrets standing when it begins.
    {.name = "SentryLauncher", .weapon = weapon_bytes::kMiniSentryGun, .trigger = Trigger::Lob,
     .drag = 100, .near = 5, .far = 14, .lands = 2000ms,
     .damageKey = title::kMiniSentryGunDamage, .ultimateKey = title::kMiniSentryGunDamage, .deals = TurretShots,
     .stands = 600ms},
    {.name = "Flamethrower", .weapon = weapon_bytes::kFlame, .trigger = Trigger::Hold,
     .held = 1000ms, .leastSpent = 4.8f, .mostSpent = 5.2f, .far = 7.5f, .lands = 400ms,
     .damageKey = title::kFlamethrowerDamage, .ultimateKey = title::kFlamethrowerDamageUltimate, .deals = Cycles},
    {.name = "Bow", .weapon = weapon_bytes::kBow, .trigger = Trigger::Release,
     .lands = 400ms,
     .damageKey = title::kBowDamage, .ultimateKey = title::kBowDamageUltimate, .deals = EachShotFixed},
    {.name = "Autobow", .weapon = weapon_bytes::kAutobow, .trigger = Trigger::Hold,
     .held = 1000ms, .leastSpent = 2, .mostSpent = 2, .lands = 400ms,
     .damageKey = title::kAutobowDamage, .ultimateKey = title::kAutobowDamageUltimate, .deals = EachShotFixed},
};
// clang-format on

/// Blue's shooter, Red's target straight ahead of it, and a Blue team-mate beside the target.
class MatchArsenal : public TargetRange {
protected:
    /// Swaps the shooter's operator once the match's clock has started over, so that the whole table fits in
    /// one match.
    void Arm(const std::string& name) {
        room[kShooter].Do([] {
            CountdownTimer& clock = *Runtime::Current().Find<PayloadManager>()->matchTimer;
            if (clock.isTimerCountingDown) clock.StartMasterTimer();
        });
        TargetRange::Arm(name);
    }
    /// The shooter at the start, the target `distance` ahead, the team-mate a little to its side or, given
    /// `mateAhead`, that far ahead in the line of fire; all at full health once every client shows them
    /// there.
    void Place(float distance, float mateAhead = 0) {
        Stand(start + way * distance,
              mateAhead > 0 ? start + way * mateAhead : start + way * distance + Side() * 1.2f);
        room.cluster.Run(1s);
        for (const std::size_t member : kEveryone)
            room[member].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
        room.cluster.Run(0.1s);
    }
    /// The member's health as each client shows it, its own first.
    std::vector<int> HealthSeen(std::size_t member) {
        std::vector<int> seen{room[member].Do([] { return Own().Get<PlayerHealth>()->currentHealth; })};
        for (const std::size_t viewer : kEveryone) {
            if (viewer == member) continue;
            Object& copy = AvatarCopy(room, member, viewer);
            seen.push_back(room[viewer].Do([&] { return copy.Get<PlayerHealth>()->currentHealth; }));
        }
        return seen;
    }
    bool Dead(std::size_t member) {
        return room[member].Do([] { return Own().Get<PlayerHealth>()->dead; });
    }
    /// Works the look stick as the row's trigger asks: twice in a row for a weapon that reloads, then the
    /// detonate button if its grenades wait for it.
    void Pull(const Row& row) {
        const bool reloads = row.trigger != Trigger::Hold;
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        const Vec2 pulled = centre + Vec2(way.x, way.z) * row.drag;
        for (int pull = 0; pull < (reloads ? 2 : 1); ++pull) {
            hand.Down(centre);
            hand.Move(pulled);
            room.cluster.Run(row.held);
            hand.Up(pulled);
        }
        if (row.trigger == Trigger::Detonate) {
            room.cluster.Run(0.5s);
            hand.Press("DetonateButton");
        }
    }
    /// A round, and the time its hits take to land.
    void Shoot(const Row& row) {
        Pull(row);
        room.cluster.Run(row.lands);
    }
    void BeginUltimate() {
        room[kShooter].Do(
            [] { UltimateManager::instance->AddUltimateProgress(UltimateManager::instance->maxProgress); });
        room.cluster.Run(0.2s);
        Hand().PressKey(Key::Q);
        room.cluster.Run(0.5s);
    }
    void EndUltimate() {
        room[kShooter].Do([] { UltimateManager::instance->DeactivateUltimate(); });
        room.cluster.Run(0.3s);
    }
    /// Until no shot is in flight and nothing burns on any client, and a fallen target is back. What the
    /// shooter's launcher still has standing is taken back first.
    void Settle() {
        room[kShooter].Do([] {
            if (const Ref<Launcher> launcher = Own().Get<Launcher>()) launcher->RemoveActiveShots();
        });
        room.Await(
            [&] {
                return std::ranges::all_of(kEveryone, [&](std::size_t viewer) {
                    return room[viewer].Do([] {
                        const auto out = [](const auto& all) {
                            return std::ranges::any_of(
                                all, [](const auto& one) { return one->GetObject().IsActiveSelf(); });
                        };
                        return !out(Runtime::Current().FindAll<LaunchedProjectile>(Search::All)) &&
                               !out(Runtime::Current().FindAll<Fire>(Search::All));
                    });
                });
            },
            8s);
        if (Dead(kTarget)) room.Await([&] { return !Dead(kTarget); }, 8s);
    }
    /// A wall on every client, `at` ahead of the shooter, taller than any lob.
    std::vector<Ref<Object>> BuildWall(float at) {
        std::vector<Ref<Object>> walls;
        for (const std::size_t viewer : kEveryone) {
            walls.push_back(room[viewer].Do([&] {
                Object& wall = Runtime::Current().GetScenes().Active().Create("Wall", start + way * at);
                wall.Add<BoxCollider>().SetSize({5, 12, 0.3f});
                wall.SetRotation(LookRotation(way));
                return Ref<Object>(wall);
            }));
        }
        room.cluster.Step();
        return walls;
    }
    /// The newest line of the kill feed: killer, victim and the weapon's picture, if it shows one.
    std::array<std::string, 3> NewestKill(std::size_t viewer) {
        return room[viewer].Do([] {
            std::array<std::string, 3> newest;
            for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                if (!child->IsActiveSelf() || !line) continue;
                newest = {line->killer->GetText(), line->victim->GetText(),
                          line->weapon->IsVisible() ? line->weapon->picture : ""};
            }
            return newest;
        });
    }
};

TEST_F(MatchArsenal, EveryOperatorsCadenceRangeDamageAndAmmunitionWallsTeamMatesAndKillFeed) {
    for (const OperatorKit& kit : Operators()) {
        SCOPED_TRACE(kit.name);
        const auto found = std::ranges::find(kRows, std::string_view(kit.name), &Row::name);
        ASSERT_NE(found, std::end(kRows)) << "no row for " << kit.name;
        const Row& row = *found;
        Arm(kit.name);
        EXPECT_FLOAT_EQ(Ammo(), kit.ammo);

        // Within reach, normal and ultimate: the round spends and deals what the row says, as every
        // client sees it, and spares the team-mate.
        for (const bool ultimate : {false, true}) {
            SCOPED_TRACE(ultimate ? "ultimate" : "normal");
            Place(row.near);
            const auto beginUltimate = [&] {
                BeginUltimate();
                EXPECT_FLOAT_EQ(Ammo(), 2 * kit.ammo);
            };
            const bool standsFirst = row.stands.count() > 0;
            if (ultimate && !standsFirst) beginUltimate();
            const float before = Ammo();
            Pull(row);
            const float spent = before - Ammo();
            if (ultimate && standsFirst) {
                room.cluster.Run(row.stands);
                beginUltimate();
                room[kTarget].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
            }
            room.cluster.Run(row.lands);
            EXPECT_GE(spent, row.leastSpent);
            EXPECT_LE(spent, row.mostSpent);
            const Bounds expected = room[kShooter].Do([&] { return row.deals(row, ultimate, spent); });
            const std::vector<int> seen = HealthSeen(kTarget);
            const int dealt = 100 - seen.front();
            EXPECT_GE(dealt, expected.least) << spent;
            EXPECT_LE(dealt, expected.most) << spent;
            if (dealt < 100) {
                EXPECT_EQ(dealt % expected.step, 0) << dealt;
            }
            EXPECT_THAT(seen, testing::Each(seen.front()));
            EXPECT_THAT(HealthSeen(kMate), testing::Each(100));
            if (ultimate) EndUltimate();
            Settle();
        }

        // Beyond its reach nobody is hurt.
        if (row.far > 0) {
            Place(row.far);
            Shoot(row);
            EXPECT_THAT(HealthSeen(kTarget), testing::Each(100)) << "beyond";
            EXPECT_THAT(HealthSeen(kMate), testing::Each(100)) << "beyond";
            Settle();
        }

        // A team-mate in the line of fire is spared, whatever reaches the target past him.
        Place(row.near, row.near - 1);
        Shoot(row);
        EXPECT_THAT(HealthSeen(kMate), testing::Each(100)) << "in the line of fire";
        Settle();

        // A wall between shooter and target takes the whole round.
        {
            const std::vector<Ref<Object>> walls = BuildWall(row.near - 1);
            Place(row.near);
            Shoot(row);
            EXPECT_THAT(HealthSeen(kTarget), testing::Each(100)) << "behind a wall";
            Settle();
            for (std::size_t i = 0; i < walls.size(); ++i)
                room[kEveryone[i]].Do([&] { walls[i]->Destroy(); });
            room.cluster.Step();
        }

        // The shot that fells the target reaches every client's feed under the weapon's own icon.
        Place(row.near);
        room[kTarget].Do([] { Own().Get<PlayerHealth>()->currentHealth = 5; });
        room.cluster.Run(0.1s);
        Pull(row);
        room.Await([&] { return Dead(kTarget); }, row.lands + 1s);
        room.cluster.Run(0.3s);
        const std::string icon = room[kShooter].Do([&] { return IndexManager::GetWeaponIcon(row.weapon); });
        EXPECT_FALSE(icon.empty());
        for (const std::size_t viewer : kEveryone)
            EXPECT_EQ(NewestKill(viewer), (std::array<std::string, 3>{"Rider1", "Rider2", icon})) << viewer;
        EXPECT_THAT(HealthSeen(kMate), testing::Each(100));
        Settle();
    }
}

}  // namespace
}  // namespace railhead::test
