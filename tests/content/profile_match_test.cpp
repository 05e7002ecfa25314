#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/matchmaking/player_ui.h"
#include "game/modes/results/scoreboard_manager.h"
#include "harness/road_to_match.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using harness::GameClient;
using namespace std::chrono_literals;

/// The profile button of the room's row of somebody other than `player`, and that player's name.
ui::Button* OtherRoomRow(GameClient& player, std::string& name, std::string& id) {
    return player.Do([&]() -> ui::Button* {
        Runtime& runtime = player.GetRuntime();
        for (const Ref<PlayerUI>& row : runtime.FindAll<PlayerUI>()) {
            if (row->PlayerId.empty() || row->PlayerId == PlayFabManager::instance->PlayFabId ||
                !row->nameText)
                continue;
            name = row->PlayerName();
            id = row->PlayerId;
            return row->nameText->GetObject().Parent()->Get<ui::Button>().Get();
        }
        return nullptr;
    });
}

/// A person and five bots: a profile from the room, then one in the match.
class ProfilesAroundAMatch : public testing::Test {
protected:
    ~ProfilesAroundAMatch() override { EXPECT_EQ(road.Game().ErrorCount(), 0); }

    test::LoggedLines log;
    harness::RoadToMatch road{{.seed = 5, .players = 1, .bots = 5, .logSink = log.Sink()}};
};

TEST_F(ProfilesAroundAMatch, ARoomRowOpensAProfileWhichTheMatchClosesAndOneOpensInTheMatchWithoutAStand) {
    road.ToMenu();
    GameClient& anna = *road.Players()[0];
    road.PressPlay();

    // A row of the waiting room, while it fills.
    ui::Button* row = nullptr;
    std::string name;
    std::string id;
    ASSERT_TRUE(road.Game().RunUntil([&] { return (row = OtherRoomRow(anna, name, id)) != nullptr; }));
    anna.Ui().Press(*row);
    EXPECT_TRUE(anna.Ui().IsVisible("PlayerProfile"));
    EXPECT_EQ(anna.Ui().Read("PlayerProfile/Identity/Name"), name);
    EXPECT_TRUE(anna.Ui().IsVisible("PlayerProfile/AddFriend"));
    EXPECT_TRUE(anna.Ui().IsVisible("PlayerProfile/Report"));

    // The match's interface takes the screen back, and the profile counts as closed.
    ASSERT_TRUE(road.AwaitFullRoom());
    ASSERT_TRUE(road.VoteAndAwaitMap());
    EXPECT_FALSE(anna.Ui().IsVisible("PlayerProfile"));
    EXPECT_FALSE(anna.Do([] { return PlayerProfileManager::instance->profile; }));
    ASSERT_TRUE(road.AwaitSpawn());

    // The match has no stand: the profile comes without a character.
    ASSERT_FALSE(anna.Do([] { return static_cast<bool>(SkinManager::instance); }));
    // A row of the scoreboard opens it.
    anna.Ui().Press("Scoreboard");
    ui::Button* scoreboardRow = anna.Do([&]() -> ui::Button* {
        for (const Ref<ScoreboardUI>& board : anna.GetRuntime().FindAll<ScoreboardUI>()) {
            if (board->PlayerId == id) return board->GetObject().Get<ui::Button>().Get();
        }
        return nullptr;
    });
    ASSERT_NE(scoreboardRow, nullptr) << name << " has no row on the scoreboard";
    anna.Ui().Press(*scoreboardRow);
    road.Game().Run(1s);
    EXPECT_TRUE(anna.Ui().IsVisible("PlayerProfile"));
    EXPECT_EQ(anna.Ui().Read("PlayerProfile/Identity/Name"), name);
    EXPECT_TRUE(anna.Ui().IsVisible("PlayerProfile/MatchBackdrop"));
    anna.Ui().Press("PlayerProfile/Close");
    EXPECT_FALSE(anna.Ui().IsVisible("PlayerProfile"));

    // One left open goes with the match, and the menu shows the player's own look again.
    anna.Ui().Press(*scoreboardRow);
    road.Game().Run(1s);
    ASSERT_TRUE(anna.Ui().IsVisible("PlayerProfile"));
    ASSERT_TRUE(road.PlayToEnd());
    anna.AwaitScene(scenes::kMatchMaking);
    EXPECT_FALSE(anna.Ui().IsVisible("PlayerProfile"));
    EXPECT_FALSE(anna.Do([] { return PlayerProfileManager::instance->profile; }));
}

}  // namespace
}  // namespace railhead
