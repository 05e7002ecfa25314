/*
 * Takes two complete game clients from the Play button through matchmaking, a payload match and
 * its end, back to the menu. The fixture gets both players into the map and shortens the waits;
 * the test then wins the match for the master's side and follows the end sequence by the clock:
 * banner, scoreboard, own figures, menu. The stages are checked at fixed times counted from the
 * moment the loser learns of the end, so the Run calls build on one another and cannot be changed
 * singly.
 */
#include "game/modes/results/game_over.h"

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/room_keys.h"
#include "game/modes/payload/payload_manager.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

// The cart exists in the payload map, so finding one means that the map has loaded on this client.
bool InMap(GameClient& player) {
    return player.Do([] { return static_cast<bool>(Runtime::Current().Find<PayloadManager>()); });
}

// Dereferences without a check, so the player must be in the map. The reference belongs to that
// client's scene: use it inside the same player's Do and not after the scene has changed.
PayloadManager& Cart(GameClient& player) {
    return *player.Do([] { return Runtime::Current().Find<PayloadManager>().Get(); });
}

/// Two players who pressed Play and are on a payload map, one on each side.
class EndOfMatch : public testing::Test {
protected:
    EndOfMatch() {
        players = game.AddPlayers(2);
        for (GameClient* player : players) {
            player->Do([] {
                MatchMaking& lobby = *MatchMaking::instance;
                // Two players fill the room and one fills a side, so they are bound to end up as
                // opponents.
                lobby.maxMatchPlayersPerRoom = 2;
                lobby.maxTeamPlayers = 1;
                if (lobby.timer) return;
                // The search countdown comes with the room screen; a bare one stands in where it is not
                // built.
                auto& timer = lobby.GetObject().CreateChild("SearchTimer").Add<CountdownTimer>();
                timer.roomProperty = room_keys::kSearchTimer;
                // Switched off and on around the assignment, so that the lobby is enabled anew
                // with its timer already in place.
                lobby.SetEnabled(false);
                lobby.timer = timer;
                lobby.SetEnabled(true);
            });
            const auto ready = [&] { return player->Ui().Find<ui::Button>("PlayButton").interactable; };
            // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor
            // does not allow.
            EXPECT_TRUE(game.RunUntil(ready)) << player->Name();
            player->Ui().Press("PlayButton");
        }
        const bool started = game.RunUntil([&] { return InMap(*players[0]) && InMap(*players[1]); }, 60s);
        EXPECT_TRUE(started);
        for (GameClient* player : players) {
            player->Do([] {
                // What the match controller does when it starts.
                MatchMaking::instance->currentStatus = MatchMaking::Status::match;
                PayloadManager& cart = *Runtime::Current().Find<PayloadManager>();
                // Cuts the wait before the match to a single second on each client.
                cart.preMatchTimer->Countdown = 1;
            });
        }
    }
    // Covers the whole run, including the return to the menu: an error logged by any client fails
    // the test.
    ~EndOfMatch() override { EXPECT_EQ(game.ErrorCount(), 0); }

    GameClient& Master() {
        // Asked anew at each call, so the answer would follow a change of master. A test that
        // needs the same client throughout keeps the reference.
        return *players[players[0]->Do([] { return Rooms().IsMaster(); }) ? 0 : 1];
    }
    GameClient& Other() { return *players[&Master() == players[0] ? 1 : 0]; }
    Team TeamOf(GameClient& player) {
        return player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    }

    harness::GameCluster game;
    std::vector<GameClient*> players;
};

TEST_F(EndOfMatch, EachSideSeesItsResultThenTheScoreboardAndIsBackInTheMenu) {
    ASSERT_TRUE(
        game.RunUntil([&] { return Master().Do([] { return PayloadManager::payloadActivated(); }); }));
    GameClient& winner = Master();
    GameClient& loser = Other();
    const Team side = TeamOf(winner);
    // Matchmaking hands out the sides, so the test takes what it gets and works for either;
    // without a side the push below would have no direction.
    ASSERT_NE(side, Team::None);
    ASSERT_EQ(TeamOf(loser), OpponentOf(side));

    // The owner's side pushes the cart the last bit to its end.
    winner.Do([&] {
        PayloadManager& cart = Cart(winner);
        const BezierCurve& path = cart.path->Curve();
        // Blue wins at the far end of the path and Red at its start, so the cart goes 0.2 units
        // short of one or the other.
        cart.GetObject().SetPosition(path.PointAtDistance(side == Team::Blue ? path.Length() - 0.2f : 0.2f));
        Object& standIn =
            Runtime::Current().GetScenes().Active().Create("StandIn", cart.GetObject().Position());
        standIn.layer = layers::OfTeam(TeamName(side));
        standIn.Add<SphereCollider>().SetRadius(0.5f);
    });
    // Waiting on the loser shows that the result has crossed the network and was not just reached
    // locally.
    ASSERT_TRUE(game.RunUntil([&] { return loser.Do([] { return GameOver::instance->gameOver; }); }));
    game.Run(1s);

    const auto banner = [](GameClient& player) {
        return player.Do([] {
            const PersistentMenuManager& menu = *PersistentMenuManager::instance;
            EXPECT_TRUE(menu.endOfMatchUI->IsActive());
            return std::pair{menu.winStatus->GetText(), menu.winStatus->style.colour};
        });
    };
    const auto [won, wonColour] = banner(winner);
    const auto [lost, lostColour] = banner(loser);
    EXPECT_EQ(won, "VICTORY!");
    EXPECT_EQ(lost, "DEFEAT");
    EXPECT_FLOAT_EQ(wonColour.a, 0.3f);
    // One channel is enough to tell that victory and defeat have different colours.
    EXPECT_NE(wonColour.b, lostColour.b);
    for (GameClient* player : players) {
        EXPECT_TRUE(player->Do([] { return Rooms().CurrentRoom().HasProperty("C4"); }));
        // About one second after the end, well before the scoreboard is due.
        EXPECT_FALSE(player->Ui().IsVisible("ScoreboardPanel"));
    }

    // About six seconds after the end the scoreboard shows, and five later the player's own figures.
    game.Run(5.5s);
    for (GameClient* player : players)
        EXPECT_TRUE(player->Ui().IsVisible("ScoreboardPanel")) << player->Name();
    // Now 12 seconds after the end, past the eleventh at which the scoreboard gives way.
    game.Run(5.5s);
    for (GameClient* player : players) {
        EXPECT_FALSE(player->Ui().IsVisible("ScoreboardPanel")) << player->Name();
        EXPECT_TRUE(player->Ui().IsVisible("LoadingMenu")) << player->Name();
    }

    // About 21 seconds after its own end each leaves the room for the menu.
    for (GameClient* player : players) player->AwaitScene(scenes::kMatchMaking, 15s);
    for (GameClient* player : players) {
        EXPECT_FALSE(player->Do([] { return Rooms().InRoom(); }));
        EXPECT_FALSE(player->Ui().IsVisible("EndOfMatchUI"));
        EXPECT_TRUE(player->Get<MatchMaking>().returnToMatchMaking);
    }
}

}  // namespace
}  // namespace railhead
