/*
 * Builds the room's screens on a bare shell and fills them by hand, in place of the disabled
 * MatchMaking. The test adds rows to the waiting list, reads them back through the UI driver, then
 * moves one into a team column as a full room would.
 */
#include <gmock/gmock.h>

#include <optional>

#include "content/frontend/menu/shell.h"
#include "content/matchmaking/match_making_screens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "harness/ui_driver.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// The persistent canvas with the room's screens, and a MatchMaking that does nothing by itself.
class RoomScreen : public testing::Test {
protected:
    RoomScreen() {
        world.runtime.GetInput().screenSize = {1920, 1080};
        world.Create("Localization").Add<LocalizationManager>();
        world.runtime.Build([this] {
            // The shell comes first: MatchMaking hangs under its managers object, and
            // BuildRoomScreen needs both.
            const Shell shell = BuildShell(world.Create("PersistantCanvas"));
            matchMaking = shell.managers.CreateChild("MatchMaking").Add<MatchMaking>();
            // Only its screen is looked at here: it stays off the network.
            matchMaking->SetEnabled(false);
            BuildRoomScreen(shell, *matchMaking);
        });
        world.Step();
    }

    /// A row as the room's refresh fills it.
    PlayerUI& AddRow(Object& parent, const std::string& name, const std::string& level, int grade) {
        Object& root = parent.CreateChild("Row");
        matchMaking->playerTemplate(root);
        PlayerUI& row = *root.GetInChildren<PlayerUI>();
        // Names are set as literals so that markup typed by a player, such as the <b> in "Dusty
        // <b>", is shown and not interpreted.
        row.nameText->SetLiteral(name);
        row.rankText->SetText(level);
        row.SetGrade(grade);
        return row;
    }
    // Columns go by child order: 0 is the waiting list and 1 the Red team, so reordering the
    // panel's children breaks the test.
    Object& Column(int index) {
        return *matchMaking->teamsPanel->Children()[static_cast<std::size_t>(index)];
    }

    World world;
    Ref<MatchMaking> matchMaking;
    // Declared after the world because it holds the world's runtime; the callback lets it step the
    // world.
    harness::UiDriver hand{world.runtime, [this] { world.Step(); }};
};

TEST_F(RoomScreen, RowsShowNameLevelAndGradeAndTheTeamsShowOnceTheRoomIsFull) {
    EXPECT_FALSE(hand.IsVisible("SearchDialog"));
    EXPECT_FALSE(hand.IsVisible("TeamsPanel"));
    EXPECT_EQ(matchMaking->timer->roomProperty, "searchTimer");
    EXPECT_EQ(matchMaking->timer->Text, matchMaking->searchingCountdown);

    matchMaking->teamsPanel->SetActive(true);
    PlayerUI& dusty = AddRow(Column(0), "Dusty <b>", "07", 3);
    // Grades 99 and -1 stand for out-of-range values from a peer; neither may break the row.
    PlayerUI& legend = AddRow(Column(0), "Jo", "42", 99);
    AddRow(Column(0), "Doc", "00", -1);
    world.Step();
    EXPECT_EQ(dusty.PlayerName(), "Dusty <b>");
    EXPECT_EQ(dusty.PlayerRank(), "07");
    EXPECT_THAT(hand.Read("WaitingList"), testing::ContainsRegex("Dusty <b>\nLV *\n07"));
    EXPECT_FALSE(hand.IsVisible("Kick"));
    EXPECT_FALSE(hand.IsVisible("Transfer"));
    EXPECT_GE(hand.Find("WaitingList/Row").Size().y, 88);
    // Any grade that a peer sends shows a badge, the highest past the top.
    EXPECT_NE(dusty.gradeImage->tint, legend.gradeImage->tint);
    EXPECT_FALSE(hand.IsVisible("Red"));

    Column(0).SetActive(false);
    // Reparenting keeps the same row, so finding "Jo" under Red shows that its texts survive the
    // move.
    legend.GetObject().SetParent(&Column(1));
    world.Step();
    EXPECT_THAT(hand.Read("Red"), testing::HasSubstr("Jo"));
    EXPECT_TRUE(hand.IsVisible("Blue"));
}

}  // namespace
}  // namespace railhead::test
