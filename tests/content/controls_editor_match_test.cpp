#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/ui/widget.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "harness/road_to_match.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoundLimit = 60s;

/// One person against five bots, in a match.
class ControlsEditorInAMatch : public testing::Test {
protected:
    void PlayUntilSpawned() {
        road.PressPlay();
        ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
        ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
        ASSERT_TRUE(road.AwaitSpawn());
    }

    Vec2 Centre(std::string_view path) { return player.Ui().Find(path).ScreenRect().Centre(); }
    /// The local player's avatar.
    static Object& Own() { return *GameManager::instance->localPlayer; }

    harness::RoadToMatch road{{.seed = 3, .players = 1, .bots = 5}};
    harness::GameClient& player = [this]() -> harness::GameClient& {
        road.ToMenu();
        return *road.Players().front();
    }();
};

// The shield's button is dragged and made bigger in the editor: a touch lands on it where it now is, the
// settings keep it, and the next match puts it there again.
TEST_F(ControlsEditorInAMatch, AButtonMovedAndSizedInTheEditorIsWhereTheTouchesLand) {
    PlayUntilSpawned();
    harness::UiDriver ui = player.Ui();
    ui.Press("MatchSettings");
    ui.Press("EditControls");
    ASSERT_TRUE(ui.IsVisible("ControlsEditor/Panel"));
    ASSERT_TRUE(ui.IsVisible("ShieldControl/EditHandle"));
    EXPECT_FALSE(ui.IsVisible("SettingsPanel"));

    const Vec2 before = Centre("ShieldButton");
    ui.Drag("ShieldControl/EditHandle", {-300, 160});
    const Vec2 after = Centre("ShieldButton");
    EXPECT_GT(glm::distance(before, after), 250);
    const float width = ui.Find("ShieldButton").ScreenRect().Size().x;
    ui.Drag("ShieldControlSize", {400, 0});
    EXPECT_GT(ui.Find("ShieldButton").ScreenRect().Size().x, width * 1.3f);
    // The back key is the editor's Done.
    ui.PressKey(Key::Escape);
    EXPECT_FALSE(ui.IsVisible("ControlsEditor/Panel"));
    EXPECT_FALSE(ui.IsVisible("PopUp"));
    EXPECT_FALSE(ui.IsVisible("ShieldControl/EditHandle"));
    EXPECT_TRUE(ui.IsVisible("LookStick"));

    // A finger where the button is now raises the shield; where it was, it does not.
    const auto raised = [&] { return player.Do([] { return Own().Get<PlayerShield>()->shieldOn; }); };
    ui.Down(before, 1);
    road.Game().Run(300ms);
    EXPECT_FALSE(raised());
    ui.Up(before, 1);
    road.Game().Run(300ms);
    ui.Down(after, 1);
    road.Game().Run(300ms);
    EXPECT_TRUE(raised());
    ui.Up(after, 1);

    // The settings keep it, and the next match's HUD puts it there again.
    const auto stored = player.Do([] {
        const SettingData& data = SettingsManager::instance->data;
        return std::pair(data.shieldButtonPosition.x, data.shieldButtonScale);
    });
    EXPECT_NE(stored.first, 0);
    EXPECT_GT(stored.second, 1.2f);
    ASSERT_TRUE(road.PlayToEnd());
    PlayUntilSpawned();
    EXPECT_LT(glm::distance(Centre("ShieldButton"), after), 2);
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
