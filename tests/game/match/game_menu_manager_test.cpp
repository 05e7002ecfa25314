#include "game/match/game_menu_manager.h"

#include "engine/ui/canvas.h"
#include "game/modes/cart_room.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

TEST(InMatchMenu, ChatAndScoreboardTakeTurnsAndItsButtonOpensAndClosesIt) {
    CartRoom room({Team::Blue});
    harness::UiDriver ui(room[0].client.GetRuntime(), [&] { room.cluster.Step(); });
    const Ref<Object> chat = room[0].Do([] {
        Object& panel = Runtime::Current().GetScenes().Active().Create("ChatPanel");
        panel.SetActive(false);
        GameMenuManager::instance->chatPanel = panel;
        return Ref<Object>(panel);
    });
    const auto open = [&] {
        return std::pair{room[0].Do([&] { return chat->IsActiveSelf(); }), ui.IsVisible("ScoreboardPanel")};
    };

    ui.Press("Scoreboard");
    EXPECT_EQ(open(), std::pair(false, true));
    room[0].Do([] { GameMenuManager::instance->ToggleChat(); });
    EXPECT_EQ(open(), std::pair(true, false));
    ui.Press("Scoreboard");
    EXPECT_EQ(open(), std::pair(false, true));
    // The open board covers the HUD, and has its own toggle in the same corner.
    ui.Press("CloseScoreboard");
    EXPECT_EQ(open(), std::pair(false, false));

    // The picker hides the whole HUD while it is open.
    room[0].Do([] { GameMenuManager::instance->ToggleGameCanvas(false); });
    EXPECT_FALSE(ui.IsVisible("Scoreboard"));
    room[0].Do([] { GameMenuManager::instance->ToggleGameCanvas(true); });
    EXPECT_TRUE(ui.IsVisible("Scoreboard"));
}

}  // namespace
}  // namespace railhead::test
