/*
 * Plays a fight between simulated clients and checks the outcome on the screens of shooter, victim
 * and onlooker. The fixture starts a match and sets shooter and target face to face; a test then
 * aims by holding the look stick, lets the cluster run until the target is dead, and lifts the
 * finger. Health and death are read on the target's own client, while kill feed, kill counts and
 * scoreboard are read per viewer, after a short run that lets the news spread. The last test
 * leaves fighting aside and checks that the HUD vanishes with its canvas.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/index_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/results/scoreboard_manager.h"
#include "game/one_room.h"
#include "game/weapons/guns/automatic_gun.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

/// Blue's first rider, who shoots, Red's rider, who is shot, and a second Blue rider who looks on.
class MatchFight : public testing::Test {
protected:
    // Indexed by member, so kTarget (1) is the only Red rider and spawns at the red points.
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::size_t kShooter = 0;
    static constexpr std::size_t kTarget = 1;
    static constexpr std::size_t kOnlooker = 2;

    MatchFight() : room(3, {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        StartMatch(room, kTeams, "Westland", [](Object& /*lobby*/, std::size_t member) {
            Rooms().SetNickname(fmt::format("Rider{}", member + 1));
        });
        // Face to face by the track, which has open ground all along it, 8 units apart.
        const auto [from, to] = room[0].Do([] {
            // The points at 6 and 14 along the track are 8 apart measured on the curve, but less
            // in a straight line where it bends. Only their direction is kept; the target is then
            // put exactly 8 units from the shooter along it.
            const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
            return std::pair{track.PointAtDistance(6), track.PointAtDistance(14)};
        });
        way = Normalized(Flat(to - from));
        // Each client moves its own avatar through the transform view; the half second that
        // follows lets the others see both in place.
        room[kShooter].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from); });
        room[kTarget].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from + way * 8.0f); });
        room.cluster.Run(0.5s);
    }

    // Dereferences the local player of the current runtime, so call it inside Do, once that
    // client's avatar exists.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    int Actor(std::size_t member) {
        return room[member].Do([] { return Rooms().LocalPlayer().Actor(); });
    }
    // Asks the target's own client, so the answer doesn't depend on how far the others have caught
    // up.
    int TargetHealth() {
        return room[kTarget].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
    }
    bool TargetDead() {
        return room[kTarget].Do([] { return Own().Get<PlayerHealth>()->dead; });
    }
    harness::UiDriver Hand(std::size_t index) {
        return {room[index].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }
    /// Holds the look stick of the shooter toward the target.
    Vec2 Aim(harness::UiDriver& hand) {
        // World x and z map straight to screen x and y here. With a way of (1, 0, 0) the finger
        // ends 150 to the right of the stick's centre. The finger stays down, and the caller
        // passes the returned position to Up to cease fire.
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        hand.Down(centre);
        hand.Move(centre + Vec2(way.x, way.z) * 150.0f);
        return centre + Vec2(way.x, way.z) * 150.0f;
    }
    /// The lines of the kill feed that are up, as killer and victim.
    std::vector<std::pair<std::string, std::string>> KillLines(std::size_t viewer) {
        // Hidden children and those without a KillFeedUI are skipped. The names are copied out as
        // strings, so the result stays valid after Do returns.
        return room[viewer].Do([] {
            std::vector<std::pair<std::string, std::string>> lines;
            for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                if (child->IsActiveSelf() && line)
                    lines.emplace_back(line->killer->GetText(), line->victim->GetText());
            }
            return lines;
        });
    }

    OneRoom room;
    // Horizontal unit vector from shooter to target, set by the constructor; it serves both for
    // placing the target and for aiming.
    Vec3 way{};
};

TEST_F(MatchFight, AHeldLookStickShootsTheOpponentDeadAndItComesBack) {
    harness::UiDriver hand = Hand(kShooter);
    // Read before the stick goes down, since shooting begins as soon as it is held.
    const float ammoBefore = room[kShooter].Do([] { return Own().Get<PlayerAmmo>()->currentAmmo; });
    const Vec2 held = Aim(hand);

    // The first hits land within half a second; the shooter's HUD shows its spending and its hits.
    room.Await([&] { return TargetHealth() < 100; }, 1s);
    room[kShooter].Do([&] {
        EXPECT_LT(Own().Get<PlayerAmmo>()->currentAmmo, ammoBefore);
        const GameManager& game = *GameManager::instance;
        // Ammo is a float and the HUD shows it cut to a whole number: 23.6 would read "23".
        EXPECT_EQ(game.ammoText->GetText(),
                  std::to_string(static_cast<int>(Own().Get<PlayerAmmo>()->currentAmmo)));
        EXPECT_TRUE(game.ammoText->GetObject().Parent()->IsActiveSelf());
    });
    // Only the victim's own HUD shows its loss.
    room[kTarget].Do([] {
        const GameManager& game = *GameManager::instance;
        EXPECT_LT(game.HUDHealthBar->fillAmount, 1);
        EXPECT_EQ(game.HUDHealthText->GetText(), std::to_string(Own().Get<PlayerHealth>()->currentHealth));
    });
    // The shooter took no hit, so its own bar must still be full.
    room[kShooter].Do([] { EXPECT_FLOAT_EQ(GameManager::instance->HUDHealthBar->fillAmount, 1); });

    // A rifle takes a little over a second to kill.
    room.cluster.Run(0.4s);
    // Lower bound on the time to kill: after the first hits and 0.4 seconds more, over 30 health
    // must be left. The wait that follows sets the upper bound.
    EXPECT_GT(TargetHealth(), 30);
    room.Await([&] { return TargetDead(); }, 3s);
    hand.Up(held);
    // The death was seen on the target's client; this gives the other two time to receive it
    // before their feeds and boards are read.
    room.cluster.Run(0.5s);

    const int shooter = Actor(kShooter);
    const std::string shooterName = "Rider1";
    const std::string targetName = "Rider2";
    for (const std::size_t viewer : {kShooter, kTarget, kOnlooker}) {
        SCOPED_TRACE(viewer);
        EXPECT_THAT(KillLines(viewer), testing::Contains(std::pair{shooterName, targetName}));
        room[viewer].Do([&] {
            // Looked up by actor number on each viewer, so the count is checked as that client
            // sees it and not only where the shot was fired.
            const Ref<RoomPlayer> killer = Rooms().CurrentRoom().FindPlayer(shooter);
            ASSERT_TRUE(killer);
            // Exactly one, so a kill credited twice would fail as well.
            EXPECT_EQ(DataExtensions::GetKills(*killer), 1);
            // The killer's row on the scoreboard counts it.
            const ScoreboardManager& board = *ScoreboardManager::instance;
            // Stays false if no row bears the shooter's name, so a missing row fails like a wrong
            // count. Both columns are searched, which spares the test from knowing which panel
            // holds Blue.
            bool counted = false;
            for (const Ref<Object>& column : {board.teamAPanel, board.teamBPanel}) {
                for (const Object* row : column->Children()) {
                    const ScoreboardUI& ui = *row->Get<ScoreboardUI>();
                    if (ui.nameText->GetText() == shooterName) counted = ui.killsText->GetText() == "1";
                }
            }
            EXPECT_TRUE(counted);
        });
    }
    // The fallen shows no overhead to the others.
    const int target = Actor(kTarget);
    room[kOnlooker].Do([&] {
        for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
            // The avatar is found by its actor number, because every client has an avatar for each
            // player.
            if (avatar->playerID == target) {
                EXPECT_FALSE(avatar->playerCanvas->IsActiveSelf());
            }
        }
    });

    // Back at its own base with full health a few seconds later.
    room.Await([&] { return !TargetDead(); }, 5s);
    room.cluster.Run(0.5s);
    EXPECT_EQ(TargetHealth(), 100);
    room[kTarget].Do([] {
        const Object& spawns = *GameManager::instance->spawnPointsRed;
        // Starts above the limit and shrinks to the distance of the closest spawn point. Any point
        // of the red base will do, and height is left out of the measure.
        float nearest = 100;
        for (const Object* point : spawns.Children())
            nearest = std::min(nearest, glm::length(Flat(Own().Position() - point->Position())));
        EXPECT_LT(nearest, 1.5f);
        EXPECT_FLOAT_EQ(GameManager::instance->HUDHealthBar->fillAmount, 1);
    });
}

TEST_F(MatchFight, EachOtherAutomaticGunKillsIntoTheFeedUnderItsOwnWeapon) {
    struct Gun {
        const char* name;
        std::uint8_t weapon;
    };
    // Taken once before the loop, so that each round starts from the same spot wherever the last
    // one left the shooter.
    const Vec3 from = room[kShooter].Do([] { return Own().Position(); });
    harness::UiDriver hand = Hand(kShooter);
    for (const Gun gun :
         {Gun{"AK47", weapon_bytes::kAK47}, Gun{"Minigun", weapon_bytes::kMinigun},
          Gun{"Buttercup", weapon_bytes::kButtercup}, Gun{"Bulldog", weapon_bytes::kBulldog}}) {
        SCOPED_TRACE(gun.name);
        // The target must be alive again before the next round. Otherwise the wait for its death
        // further down would be met at once, without the new gun having fired. In the first round
        // this passes immediately.
        room.Await([&] { return !TargetDead(); }, 8s);
        // The gun comes with the operator, chosen by name; half a second later the avatar must
        // carry it.
        room[kShooter].Do([&] { GameManager::instance->SelectOperator(gun.name); });
        room.cluster.Run(0.5s);
        room[kShooter].Do([&] {
            const Ref<AutomaticGun> held = Own().Get<AutomaticGun>();
            // On failure this leaves the lambda before the teleport, but the round itself goes on.
            ASSERT_TRUE(held);
            EXPECT_EQ(held->Profile().weaponByte, gun.weapon);
            Own().Get<PhotonTransformViewPlayer>()->Teleport(from);
        });
        // Within the shortest reach of them all.
        room[kTarget].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from + way * 4.0f); });
        room.cluster.Run(0.5s);

        const Vec2 held = Aim(hand);
        room.Await([&] { return TargetDead(); }, 6s);
        hand.Up(held);
        room.cluster.Run(0.3s);
        for (const std::size_t viewer : {kShooter, kTarget, kOnlooker}) {
            SCOPED_TRACE(viewer);
            EXPECT_THAT(KillLines(viewer),
                        testing::Contains(std::pair{std::string("Rider1"), std::string("Rider2")}));
            // The line's icon is the one that the weapon index gives the gun's byte.
            EXPECT_TRUE(room[viewer].Do([&] {
                // The first active line decides the result, so it has to be the one of this
                // round's kill. The names are the same in all four rounds; the icon is what tells
                // the guns apart.
                for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                    const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                    if (child->IsActiveSelf() && line)
                        return line->weapon->IsVisible() &&
                               line->weapon->picture == IndexManager::GetWeaponIcon(gun.weapon);
                }
                return false;
            }));
        }
    }
    // Four guns, one kill each, in a match that began with none. A kill that was lost or counted
    // twice would change the total.
    EXPECT_EQ(room[kShooter].Do([&] { return DataExtensions::GetKills(Rooms().LocalPlayer()); }), 4);
}

TEST_F(MatchFight, TheWholeHudGoesWithTheMatchCanvasAtTheEnd) {
    harness::UiDriver hand = Hand(kShooter);
    // Checked first, so that their absence later is known to come from the canvas.
    for (const char* part : {"Vitals", "LookStick", "UltimateButton"})
        EXPECT_TRUE(hand.IsVisible(part)) << part;
    // As the end of the match does when it shows its result.
    room[kShooter].Do([] { GameMenuManager::instance->mainCanvas->opacity = 0; });
    room.cluster.Step();
    for (const char* part : {"LookStick", "MoveStick", "UltimateButton", "RollButton"})
        EXPECT_FALSE(hand.IsVisible(part)) << part;
    room[kShooter].Do([] {
        // The health bar is tied to the same canvas by identity, so whatever fades that canvas
        // takes the bar with it.
        EXPECT_EQ(GameManager::instance->HUDHealthBar->FindCanvas(),
                  GameMenuManager::instance->mainCanvas.Get());
    });
}

}  // namespace
}  // namespace railhead::test
