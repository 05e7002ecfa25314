/*
 * Takes six clients from the menu into one running match. Each presses play as soon as its button
 * allows, then the cluster runs until all of them are on the map with six avatars, and only then
 * are side, display quality and logged errors checked.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/view/display.h"
#include "game/common/scene_names.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

TEST(MatchStart, SixWhoPressPlayEachStartWithOneAvatarThatEveryoneSees) {
    test::LoggedLines log;
    harness::GameCluster game({.logSink = log.Sink()});
    const std::vector<GameClient*> players = game.AddPlayers(6);
    for (GameClient* player : players) {
        ASSERT_TRUE(game.RunUntil([&] { return player->Ui().Find<ui::Button>("PlayButton").interactable; }));
        player->Ui().Press("PlayButton");
    }
    const auto everyoneIn = [&] {
        return std::ranges::all_of(players, [](GameClient* player) {
            return player->SceneName() == scenes::kWestland && player->Do([] {
                // The predicate is polled from before the match exists, so both pointers are
                // tested before anything relies on them.
                return GameManager::instance && GameManager::instance->localPlayer &&
                       Runtime::Current().FindAll<PlayerManager>().size() == 6;
            });
        });
    };
    ASSERT_TRUE(game.RunUntil(everyoneIn, 90s));
    for (GameClient* player : players) {
        player->Do([&] {
            const Object& own = *GameManager::instance->localPlayer;
            // Comparing the two conditions covers both sides at once: Blue must stand at negative
            // z, and the other team must not.
            EXPECT_EQ(own.Position().z < 0, GameManager::LocalTeam() == Team::Blue) << player->Name();
            // The menu's close-up shadows and finer edges give way to the match's.
            const Quality& quality = Use<Display>().quality;
            EXPECT_EQ(quality.shadowDistance, 30) << player->Name();
            EXPECT_EQ(quality.antiAliasing, 2) << player->Name();
        });
    }
    EXPECT_EQ(game.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace railhead
