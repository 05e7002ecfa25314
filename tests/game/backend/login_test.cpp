/*
 * Plays logins by guest form, e-mail form, ForceLogin and countdown on simulated devices, and
 * checks what each leaves on the screen, on the device, in the gateway and in the account store.
 * Launch gives a client that still has to log in, while AddPlayer gives one that is already in.
 * Several tests first create an e-mail account with RegisterElsewhere, whose id then serves to
 * recognise or ban it. Where a failure is needed, the line is broken at one exact moment, so the
 * waits before and after that moment must keep their order.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"
#include "protocol/accounts/error.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::HasSubstr;

constexpr char kEmail[] = "dusty@example.com";
constexpr char kPassword[] = "six-shooter";
constexpr char kFailedLogin[] = "Login failed. Check your e-mail and password.";

// Holds the cluster, the id of the account registered elsewhere and the object that owns the
// callback of a secret read. ownerId stays empty until RegisterElsewhere has run, so Ban(ownerId,
// ...) needs that call first.
class Login : public testing::Test {
protected:
    /// An account with an e-mail login, whose device is gone.
    void RegisterElsewhere() {
        GameClient& owner = game.AddPlayer({.name = "Owner"});
        owner.Do([] { PlayFabManager::instance->AddUsernamePassword(kEmail, kPassword, "dusty"); });
        // The registration needs time to be answered before the device is killed, or later logins
        // with this e-mail would have no account to find.
        game.Run(1s);
        ownerId = owner.PlayerId();
        owner.Device().Kill();
    }

    // Replaces the stored account with a copy that carries the ban. The account must exist, since
    // value() throws on an empty result.
    void Ban(const std::string& id, std::optional<services::Moment> until) {
        services::Account account = game.Store().FindAccount(services::AccountKey::Id, id).value();
        account.ban = services::Ban{"Cheating", until};
        game.Store().PutAccount(account);
    }

    /// What the device keeps as the saved password, if anything.
    std::optional<std::string> SavedPassword(GameClient& player) {
        // The outer optional tells whether the callback has run, the inner one whether a secret
        // was kept. A read that never answers would also return nullopt, so the RunUntil check
        // below is what tells the two apart.
        std::optional<std::optional<std::string>> read;
        player.Do([&] {
            player.Device().Use<Device>().ReadSecret(
                std::string(saved_login::kPassword), owner,
                [&](const std::optional<std::string>& secret) { read = secret; });
        });
        EXPECT_TRUE(game.RunUntil([&] { return read.has_value(); }));
        return read.value_or(std::nullopt);
    }

    harness::GameCluster game;
    std::string ownerId;
    Referable owner;
};

TEST_F(Login, AFailedFetchGivesTheScreenBackAndTheNextTryStartsAfresh) {
    GameClient& player = game.Launch({.name = "Dusty"});
    harness::UiDriver ui = player.Ui();
    player.GoToLogin();
    // The delay opens a gap between the answer that brings the player id and the answers to the
    // fetches after it. The line is broken inside that gap.
    player.Device().Line().delay = 100ms;
    player.SubmitGuestForm();
    ASSERT_TRUE(game.RunUntil([&] { return !player.PlayerId().empty(); }));
    // The fetches that follow the login are under way, and none of them will arrive.
    player.Device().HttpLine().failure = 1;
    game.Run(2s);
    EXPECT_EQ(player.Toast(), kFailedLogin);
    EXPECT_FALSE(ui.IsVisible("LoggingIn"));
    EXPECT_EQ(player.SceneName(), scenes::kLogin);

    player.Device().HttpLine().failure = 0;
    player.Device().Line().delay = {};
    // A retry of the first try's profile would count against the second.
    game.Run(5s);
    ui.Press("PlayAsGuest");
    player.AwaitScene(scenes::kMatchMaking);
    const PlayFabManager& gateway = player.Get<PlayFabManager>();
    // One attempt shows that the count began afresh for the second try and that no leftover retry
    // added to it.
    EXPECT_EQ(gateway.getPlayerProfileAttempts, 1);
    EXPECT_EQ(gateway.DisplayName(), "Dusty");
}

TEST_F(Login, AGuestDoesNotTakeTheAddressTypedForAnotherAccount) {
    GameClient& player = game.Launch({.name = "Dusty"});
    harness::UiDriver ui = player.Ui();
    player.GoToLogin();
    ui.Press("LoginTab");
    // The address and password are typed into the e-mail form but never submitted. The guest form
    // is sent instead.
    ui.Fill("EmailForm/Email", kEmail);
    ui.Fill("EmailForm/Password", kPassword);
    player.SubmitGuestForm();
    player.AwaitScene(scenes::kMatchMaking);
    game.Run(1s);

    const PlayFabManager& gateway = player.Get<PlayFabManager>();
    EXPECT_EQ(gateway.Email, "");
    EXPECT_EQ(gateway.ContactEmail, "");
    // The store is checked as well as the gateway, since the address could have been sent before
    // the gateway dropped it.
    EXPECT_EQ(game.Store().FindAccount(services::AccountKey::Id, player.PlayerId())->contactEmail, "");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST_F(Login, ALoginWithoutTheScreenLeavesNoLoginOnTheDevice) {
    RegisterElsewhere();
    GameClient& bot = game.Launch();
    bot.GoToLogin();
    // ForceLogin takes the credentials directly, without the form being filled in.
    bot.Do([] { PlayFabManager::instance->ForceLogin(kEmail, kPassword); });
    bot.AwaitScene(scenes::kMatchMaking);
    EXPECT_EQ(bot.PlayerId(), ownerId);
    // The e-mail would be kept in the preferences and the password among the device's secrets, so
    // both places are checked.
    EXPECT_FALSE(bot.GetRuntime().GetPreferences().Has(saved_login::kEmail));
    EXPECT_EQ(SavedPassword(bot), std::nullopt);
}

TEST_F(Login, ABanSaysWhyAndForHowLongOnlyWhenItCanReadIt) {
    RegisterElsewhere();
    // The end is counted from the account's creation on the simulated clock. Only about a second
    // has passed since then, so the ban still has nearly two hours to run.
    Ban(ownerId, game.Store().FindAccount(services::AccountKey::Id, ownerId)->created + 2h);
    GameClient& player = game.Launch();
    harness::UiDriver ui = player.Ui();
    player.GoToLogin();
    player.SubmitEmailForm(kEmail, kPassword);
    game.Run(1s);
    // The match stops before the expiry itself, so it does not depend on how the time is written.
    EXPECT_THAT(player.Toast(), HasSubstr("(Reason: Cheating , Expires: "));
    EXPECT_FALSE(ui.IsVisible("LoggingIn"));
    EXPECT_EQ(SavedPassword(player), std::nullopt);

    using Details = std::map<std::string, std::vector<std::string>>;
    // Each entry pairs ban details with a part of the expected toast, and an empty text means that
    // ShowBan returns false and shows nothing. In the second entry the dated reason is shown
    // although the indefinite one comes first in the map. The last three have no reason, no expiry
    // or an expiry that is not a date.
    const std::pair<Details, std::string> notices[] = {
        {{{"Cheating", {"Indefinite"}}}, "This account has been permanently banned"},
        {{{"Abuse", {"Indefinite"}}, {"Cheating", {"2026-01-02T00:00:00Z"}}}, "Reason: Cheating"},
        {{}, ""},
        {{{"Cheating", {}}}, ""},
        {{{"Cheating", {"next Tuesday"}}}, ""},
    };
    for (const auto& [details, toast] : notices) {
        // The previous toast has to be gone first, since the unreadable cases expect an empty one.
        game.Run(4s);
        const protocol::api::Error error{protocol::api::ErrorCode::Banned, "banned", details};
        EXPECT_EQ(player.Do([&] { return ShowBan(error); }), !toast.empty()) << toast;
        EXPECT_THAT(player.Toast(), HasSubstr(toast));
        // An empty text is a substring of anything, so the check above proves nothing for these
        // cases and an exact one is needed.
        if (toast.empty()) {
            EXPECT_EQ(player.Toast(), "");
        }
    }
}

TEST_F(Login, AfterALogoutASavedNameAloneCountsDownToAGuestLoginAgain) {
    GameClient& player = game.AddPlayer({.name = "Dusty"});
    harness::UiDriver ui = player.Ui();
    const std::string id = player.PlayerId();
    ui.Press("AccountButton");
    ui.Press("Logout");
    ui.Press("PopUp/Confirm");
    player.AwaitScene(scenes::kLogin);
    EXPECT_TRUE(ui.IsVisible("AutoLogin"));
    EXPECT_TRUE(ui.IsVisible("GuestForm"));
    // Nothing is pressed during this time, so the login that follows comes from the countdown.
    game.Run(3500ms);
    player.AwaitScene(scenes::kMatchMaking);
    // The same id shows that the guest came back to the old account and did not get a new one.
    EXPECT_EQ(player.PlayerId(), id);
}

TEST_F(Login, ATakenNameBecomesARandomOneAndTheInboxSaysWhy) {
    game.AddPlayer({.name = "Dusty"});
    GameClient& second = game.AddPlayer({.name = "Dusty"});
    harness::UiDriver ui = second.Ui();
    game.Run(2s);
    // The replacement is "user" and six digits from 0 to 8, such as user407218.
    EXPECT_THAT(second.Get<PlayFabManager>().DisplayName(), testing::MatchesRegex("user[0-8]{6}"));
    EXPECT_EQ(ui.Read("MessageButton"), "1");
    ui.Press("MessageButton");
    EXPECT_EQ(ui.Read("Messages/Rows"), "displayname");
}

TEST_F(Login, ANameThatWasLostOnTheWayIsSentAgainRatherThanSwappedForARandomOne) {
    GameClient& player = game.Launch({.name = "Dusty"});
    player.GoToLogin();
    player.SubmitGuestForm();
    // This flag marks the moment to break the line. Earlier, the login itself could fail; later,
    // the name might already have arrived.
    ASSERT_TRUE(game.RunUntil([&] { return player.Get<PlayFabManager>().getPlayerProfile; }));
    // The account has no name yet, and the one typed is on its way.
    player.Device().HttpLine().failure = 1;
    // The line fails for a single step, enough to lose the name while the rest of the session goes
    // on normally.
    game.Step();
    player.Device().HttpLine().failure = 0;
    game.Run(2s);

    // The next login finds an account that still has no name. It must send "Dusty" again, not a
    // random "user" name.
    player.Restart();
    player.GoToMenu();
    game.Run(1s);
    EXPECT_EQ(game.Store().FindAccount(services::AccountKey::Id, player.PlayerId())->displayName, "Dusty");
}

TEST_F(Login, SomeoneElseLoggingInOnTheSameDeviceGetsNothingOfTheFirst) {
    RegisterElsewhere();
    // Annie's coins and her Tutorial record are things the owner's account lacks, so anything
    // carried over would show up below.
    GameClient& player =
        game.AddPlayer({.name = "Annie", .account = {.coins = 500, .records = {{"Tutorial", "1"}}}});
    const std::string annie = player.PlayerId();
    ASSERT_TRUE(game.RunUntil([&] { return player.Get<MatchMaking>().playButton->interactable; }));
    player.Ui().Press("PlayButton");
    // Logging out from inside a room means that the room and the search have to be cleaned up too,
    // not only the account's data.
    ASSERT_TRUE(game.RunUntil([&] { return player.Do([] { return Rooms().InRoom(); }); }));

    player.Do([] { PersistentMenuManager::instance->Logout(); });
    player.AwaitScene(scenes::kLogin);
    player.SubmitEmailForm(kEmail, kPassword);
    player.AwaitScene(scenes::kMatchMaking);
    // Waiting for the play button lets the second login settle in the lobby before its state is
    // checked.
    ASSERT_TRUE(game.RunUntil([&] { return player.Get<MatchMaking>().playButton->interactable; }));

    EXPECT_EQ(player.PlayerId(), ownerId);
    EXPECT_NE(player.PlayerId(), annie);
    const PlayFabManager& gateway = player.Get<PlayFabManager>();
    EXPECT_EQ(gateway.DisplayName(), "Owner");
    EXPECT_EQ(gateway.playerCoins, 0);
    EXPECT_EQ(gateway.Record("Tutorial"), std::nullopt);
    const MatchMaking& lobby = player.Get<MatchMaking>();
    EXPECT_FALSE(lobby.inMatchRoom);
    EXPECT_TRUE(lobby.currentMatchRoom.empty());
    EXPECT_FALSE(player.Do([] { return Rooms().InRoom(); }));
    EXPECT_FALSE(player.Ui().IsVisible("SearchDialog"));
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
