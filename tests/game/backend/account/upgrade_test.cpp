#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "harness/game_client.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::HasSubstr;
using testing::Not;

constexpr char kEmail[] = "dusty@example.com";
constexpr char kUserName[] = "dusty";
constexpr char kPassword[] = "tumbleweed-42";

// A guest with some progress turns the account into one with an e-mail login through the account panel,
// and then logs in to the same progress on a device of its own.
TEST(AccountUpgrade, AGuestGetsAnEmailLoginAndFindsItsProgressOnAnotherDevice) {
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    GameClient& guest = game.AddPlayer({.name = "Dusty", .account = {.level = 7, .coins = 320}});
    harness::UiDriver ui = guest.Ui();
    const std::string id = guest.PlayerId();

    ui.Press("AccountButton");
    ui.Press("register_account");
    ASSERT_TRUE(ui.IsVisible("Upgrade"));
    // The saved display name is offered as the user name, and the button waits for all three fields.
    EXPECT_EQ(ui.Read("Upgrade/UserName"), "Dusty");
    ui.Fill("Upgrade/UserName", kUserName);
    ui.Fill("Upgrade/Email", kEmail);
    EXPECT_FALSE(ui.Find<ui::Button>("Upgrade/Register").interactable);
    ui.Fill("Upgrade/Password", kPassword);
    game.Run(1s);
    ASSERT_TRUE(ui.Find<ui::Button>("Upgrade/Register").interactable);
    ui.Press("Upgrade/Register");
    ASSERT_TRUE(game.RunUntil([&] { return guest.Get<PlayFabManager>().registeredAccountStatus; }));
    // A second upgrade is refused.
    ui.Press("register_account");
    EXPECT_EQ(guest.Toast(), "This account is already registered.");

    // Another device, another guest at first; then the e-mail login.
    GameClient& other = game.AddPlayer({.name = "Stranger"});
    other.Do([] { PersistentMenuManager::instance->Logout(); });
    other.AwaitScene(scenes::kLogin);
    other.SubmitEmailForm(kEmail, kPassword);
    other.AwaitScene(scenes::kMatchMaking);
    ASSERT_TRUE(game.RunUntil([&] { return other.PlayerId() == id; }));
    game.Run(1s);
    EXPECT_EQ(other.Do([] { return LevelManager::instance->currentLevel; }), 7);
    EXPECT_EQ(other.Get<PlayFabManager>().PlayerCoins(), 320);
    EXPECT_TRUE(other.Get<PlayFabManager>().registeredAccountStatus);

    // The password shows in no log line of either device, nor of the service.
    EXPECT_THAT(log.Text(), Not(HasSubstr(kPassword)));
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
