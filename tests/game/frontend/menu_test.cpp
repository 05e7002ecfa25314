/*
 * Drives a player's menu through its buttons and keys and checks panels, dialogs, toasts, the
 * inbox, the account panel, the microphone question and the message of the day. The fixture's
 * tests share its cluster, player and UI driver; the language test builds its own, so that it can
 * store the message before the player is added. Presses go through the driver, direct calls to the
 * game's managers through the player's Do. Results that take time need game.Run or AwaitScene
 * before they are checked.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/settings/microphone_permissions.h"
#include "game/frontend/settings/settings_manager.h"
#include "harness/game_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Menu : public testing::Test {
protected:
    // The destructor body runs after the test and before the members are destroyed, so the cluster
    // can still be asked, and each test on this fixture also fails on a logged error.
    ~Menu() override { EXPECT_EQ(game.ErrorCount(), 0); }

    // The declaration order matters: the player is added to the cluster and the driver is taken
    // from the player, so each initialiser needs the member above it.
    harness::GameCluster game;
    harness::GameClient& player = game.AddPlayer({.name = "Dusty"});
    harness::UiDriver ui = player.Ui();
};

TEST_F(Menu, ShowsOnePanelAtATimeAndMarksItsButton) {
    ui.Press("FriendsListButton");
    EXPECT_TRUE(ui.IsVisible("FriendsListButton/Marker"));
    EXPECT_FALSE(ui.IsVisible("SkinCustomizerButton"));

    ui.Press("AccountButton");
    EXPECT_FALSE(ui.IsVisible("FriendsList"));
    EXPECT_FALSE(ui.IsVisible("FriendsListButton/Marker"));
    EXPECT_THAT(ui.Read("AccountSettings"), HasSubstr("Dusty"));

    // The same button closes its own panel, and that brings back the skin button which an open
    // panel hides.
    ui.Press("AccountButton");
    EXPECT_FALSE(ui.IsVisible("AccountSettings"));
    EXPECT_TRUE(ui.IsVisible("SkinCustomizerButton"));

    ui.Press("CombatRecordButton");
    ui.Press("CombatLogButton");
    EXPECT_FALSE(ui.IsVisible("CombatRecord"));
    // Closing the log must not bring back the record that it replaced.
    ui.Press("CombatLogs/Close");
    EXPECT_FALSE(ui.IsVisible("CombatRecord"));
    EXPECT_TRUE(player.Do([] { return PersistentMenuManager::instance->CheckIfNoPanelsOpen(); }));
}

TEST_F(Menu, EscapeClosesWhatIsOpenAndOnlyThenOffersToQuit) {
    const std::pair<const char*, const char*> screens[] = {
        {"SettingsButton", "SettingsPanel"},        {"MessageButton", "Messages"},
        {"LeaderboardButton", "Leaderboard"},       {"AchievementsButton", "Achievements"},
        {"ProgressionButton", "Progression"},       {"RoadmapButton", "Roadmap"},
        {"VersionHistoryButton", "VersionHistory"},
    };
    for (const auto& [button, screen] : screens) {
        ui.Press(button);
        ASSERT_TRUE(ui.IsVisible(screen)) << screen;
        ui.PressKey(Key::Escape);
        EXPECT_FALSE(ui.IsVisible(screen)) << screen;
        // Stops at the first screen whose Escape also raised the quit dialog, since a dialog left
        // open would take the next screen's key.
        ASSERT_FALSE(ui.IsVisible("PopUp")) << screen;
    }

    // A field being typed in, and a panel over the page, each take the key for themselves.
    ui.Press("AccountButton");
    // A text field first, then the control for changing the name: in both cases Escape may end
    // that step but must leave the account panel open.
    for (const char* taker : {"AccountSettings/PlayerName", "AccountSettings/ChangeName"}) {
        ui.Press(taker);
        ui.PressKey(Key::Escape);
        ASSERT_TRUE(ui.IsVisible("AccountSettings")) << taker;
    }
    ui.Press("change_password");
    ui.PressKey(Key::Escape);

    // The Escape before this one must have left nothing open, because this one already has to
    // bring the quit dialog, with no text left over from the password step.
    ui.PressKey(Key::Escape);
    EXPECT_THAT(ui.Read("PopUp"), HasSubstr("EXIT GAME?"));
    EXPECT_THAT(ui.Read("PopUp"), Not(HasSubstr("password")));
    // On the quit dialog Escape counts as a refusal: it closes, and the device is not told to
    // quit.
    ui.PressKey(Key::Escape);
    EXPECT_FALSE(ui.IsVisible("PopUp"));
    EXPECT_FALSE(player.Device().Use<Device>().IsQuitting());

    ui.PressKey(Key::Escape);
    ui.Press("PopUp/Confirm");
    EXPECT_TRUE(player.Device().Use<Device>().IsQuitting());
}

// The dialog is shared, so an earlier use could leak into a later one. The cancelled logout must
// not run when the controls dialog is confirmed, and the Cancel button which that dialog hides
// must be back for the reset question.
TEST_F(Menu, ADialogRunsOnlyItsOwnActionAndGetsItsButtonsBack) {
    ui.Press("AccountButton");
    ui.Press("Logout");
    ui.Press("PopUp/Cancel");

    ui.Press("SettingsButton");
    ui.Press("EditControls");
    EXPECT_FALSE(ui.IsVisible("PopUp/Cancel"));
    ui.Press("PopUp/Confirm");
    // Gives a wrongly kept logout time to leave the menu scene before the scene is checked.
    game.Run(100ms);
    EXPECT_EQ(player.SceneName(), scenes::kMatchMaking);

    ui.Press("ResetSettings");
    EXPECT_TRUE(ui.IsVisible("PopUp/Cancel"));
    EXPECT_EQ(ui.Read("PopUp/Confirm"), "YES");
}

// The second message comes at 1 s and must restart the count. At 3.9 s it still shows, though a
// count from the first would have ended at 3 s; at 4.1 s, 3.1 s after the second, it is gone.
TEST_F(Menu, AToastStaysThreeSecondsAfterTheLatestMessage) {
    player.Do([] { FeedbackManager::instance->ErrorMessage("First"); });
    game.Run(1s);
    player.Do([] { FeedbackManager::instance->SuccessMessage("<b>Second"); });
    game.Run(2900ms);
    EXPECT_EQ(ui.Read("Toast"), "<b>Second");
    game.Run(200ms);
    EXPECT_FALSE(ui.IsVisible("Toast"));
}

TEST_F(Menu, TheInboxDeletesTheMessageOnShowAndIsEmptyForTheNextLogin) {
    player.Do([] {
        MessageManager::instance->AddNotification("First", "One");
        MessageManager::instance->AddNotification("Second", "Two");
    });
    EXPECT_EQ(ui.Read("MessageButton"), "2");
    ui.Press("MessageButton");
    // The rows are fetched once and used for both presses, in the order in which the messages were
    // added.
    const auto rows = player.Get<MessageManager>().list->GetAllInChildren<ui::Button>();
    ui.Press(*rows.at(0));
    ui.Press("Message/Back");
    // Opening the second message after the first shows that Delete follows the message on show and
    // not the one opened earlier.
    ui.Press(*rows.at(1));
    EXPECT_THAT(ui.Read("Message"), HasSubstr("Two"));
    ui.Press("Message/Delete");
    EXPECT_EQ(ui.Read("Messages/Rows"), "First");
    EXPECT_EQ(ui.Read("MessageButton"), "1");

    ui.Press("AccountButton");
    ui.Press("Logout");
    ui.Press("PopUp/Confirm");
    player.AwaitScene(scenes::kLogin);
    EXPECT_FALSE(ui.IsVisible("MenuBar"));
    player.GoToMenu();
    EXPECT_EQ(ui.Read("MessageButton"), "");
    // The account panel was open at logout, and must not reappear with the new login.
    EXPECT_FALSE(ui.IsVisible("AccountSettings"));
}

TEST_F(Menu, TheBackKeyStillWorksWhereTheMenuSceneIsGone) {
    ui.Press("FriendsListButton");
    // Calls the logout directly, without its dialog, so the friends list is still open when the
    // scene changes.
    player.Do([] { PersistentMenuManager::instance->Logout(); });
    player.AwaitScene(scenes::kLogin);
    // The first Escape may be spent on something still open, so a second is allowed. The loop
    // stops once the dialog shows, because another press would close it again.
    for (int press = 0; press < 2 && !ui.IsVisible("PopUp"); ++press) ui.PressKey(Key::Escape);
    EXPECT_THAT(ui.Read("PopUp"), HasSubstr("EXIT GAME?"));
    ui.PressKey(Key::Escape);
    EXPECT_FALSE(ui.IsVisible("PopUp"));

    player.GoToMenu();
    EXPECT_FALSE(ui.IsVisible("FriendsList"));
    EXPECT_TRUE(player.Do([] { return PersistentMenuManager::instance->CheckIfNoPanelsOpen(); }));
}

TEST_F(Menu, SettingTheContactAddressFromTheAccountPanelEndsTheWait) {
    player.Do(
        [] { PlayFabManager::instance->AddUsernamePassword("dusty@example.com", "six-shooter", "dusty"); });
    game.Run(1s);
    // As when the address could not be set along with the login.
    player.Do([] { PlayFabManager::instance->ContactEmail.clear(); });
    ui.Press("AccountButton");
    ui.Press("verify_email");
    // The icon must show right after the press and go once the answer is in, within the second
    // that follows.
    EXPECT_TRUE(ui.IsVisible("LoadingIcon"));
    game.Run(1s);
    EXPECT_FALSE(ui.IsVisible("LoadingIcon"));
    EXPECT_EQ(player.Get<PlayFabManager>().ContactEmail, "dusty@example.com");
}

TEST_F(Menu, TheAccountPanelRefusesWhatItCannotDo) {
    ui.Press("AccountButton");
    ui.Press("SearchPlayer");
    EXPECT_EQ(player.Toast(), "Please type a name into the search box");
    // Two letters disable the search button, whereas with nothing typed it still takes the press
    // and answers with a toast.
    ui.Fill("AccountSettings/PlayerName", "Jo");
    EXPECT_FALSE(ui.Find<ui::Button>("SearchPlayer").interactable);
    ui.Press("verify_email");
    EXPECT_THAT(player.Toast(), HasSubstr("needs to be registered"));
}

TEST_F(Menu, AsksForTheMicrophoneOncePerInstallation) {
    int prompts = 0;
    const auto ask = [&] {
        player.Do([] { SettingsManager::instance->comms->MicrophonePermissionsPopup(); });
    };
    Device& device = player.Device().Use<Device>();
    device.microphoneGranted = false;
    device.microphoneRequested.Subscribe(player.Get<PopUpManager>(), [&] { ++prompts; });
    // Forgets an earlier question, so that the first ask counts as the first on this installation.
    player.GetRuntime().GetPreferences().Remove("mic_permission");

    ask();
    ui.Press("PopUp/Confirm");
    EXPECT_EQ(prompts, 1);
    // The test never grants the microphone itself, so what keeps the second ask quiet is that the
    // question was already put.
    ask();
    EXPECT_FALSE(ui.IsVisible("PopUp"));
}

TEST(MessageOfTheDay, FollowsTheLanguageWithoutFallingBackToEnglish) {
    harness::GameCluster game;
    // Stored before the player is added, so that the message is there at login.
    game.Store().PutTitleOverride(title::kMessageOfTheDay, R"({"en":"Howdy","jp":"やあ"})");
    harness::GameClient& player = game.AddPlayer();
    harness::UiDriver ui = player.Ui();
    // Switches the language file, then runs briefly so that the texts can follow.
    const auto speak = [&](const char* file) {
        player.Do([&] { LocalizationManager::instance->LoadLocalizedText(file); });
        game.Run(100ms);
    };
    EXPECT_THAT(ui.Read("MessageOfTheDay"), HasSubstr("Howdy"));
    // The message has no Portuguese text, so it is hidden instead of shown in English. The
    // Japanese file then finds its text under the key "jp", not "ja".
    speak("value-pt-BR.json");
    EXPECT_FALSE(ui.IsVisible("MessageOfTheDay"));
    speak("value-ja-JP.json");
    EXPECT_THAT(ui.Read("MessageOfTheDay"), HasSubstr("やあ"));
}

}  // namespace
}  // namespace railhead
