/*
 * Leads one player through the menus in a fixed order, takes a named picture of each view through
 * Tour::Show, and ends in the promo scene. TourMenu owns the cluster and its two clients; the
 * helpers press widgets by name and put made-up data into the game's managers inside Do, which
 * picks the client that is meant. The helpers share one running game, so whatever one leaves open,
 * sets or stores is there for the next. Empty views must therefore be pictured before the data
 * that fills them, and each helper has to end where the next one can press its first button.
 */
#include <fmt/format.h>

#include "game/backend/community/leaderboard_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/achievement_manager.h"
#include "game/backend/progress/double_xp_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/common/utilities.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/modes/history/combat_log_manager.h"
#include "protocol/accounts/records.h"
#include "services/accounts/account_store.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

/// Presses a button, looks at what it opened, and leaves that with the back key.
void Visit(Tour& tour, harness::GameClient& player, std::string_view button, const std::string& name) {
    player.Ui().Press(button);
    tour.Show(player, name);
    // Show has already run the cluster for 600 ms, so the key meets a panel that has had time to
    // open. One key is sent, so a button that opens two layers would leave the outer one in the
    // way of the next step.
    player.Ui().PressKey(Key::Escape);
}

// Sends one back key per Visit and no further one at the end, unlike TourInbox. TourAccount
// presses AccountButton next, so a page added here must leave that button within reach.
void TourSettingsPage(Tour& tour, harness::GameClient& player) {
    player.Ui().Press("SettingsButton");
    tour.Show(player, "settings");
    Visit(tour, player, "SettingsPanel/Language", "settings_language");
    Visit(tour, player, "EditControls", "settings_controls_notice");
}

// Uses Visit for pages that a back key closes, and bare presses where the form has to stay open:
// the steps from add_friend to verify_email all lead up to one picture, account_toast.
void TourAccount(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.Press("AccountButton");
    tour.Show(player, "account");
    Visit(tour, player, "AccountSettings/ChangeName", "account_name");
    Visit(tour, player, "register_account", "account_register");
    Visit(tour, player, "AccountSettings/terms", "account_terms");
    ui.Press("AccountSettings/add_friend");
    ui.Fill("AccountSettings/PlayerName", "Jo");
    ui.Press("verify_email");
    tour.Show(player, "account_toast");
    // Gives the toast time to go, so that it does not lie over the next picture.
    player.GetCluster().Run(3s);
    Visit(tour, player, "Logout", "account_logout");
}

void TourInbox(Tour& tour, harness::GameClient& player) {
    player.Ui().Press("MessageButton");
    tour.Show(player, "inbox_empty");
    // Added while the inbox is open, so the list has to take in the new entry without being
    // reopened.
    player.Do([] { MessageManager::instance->AddNotification("Wanted", "Six riders for the noon train."); });
    tour.Show(player, "inbox");
    Visit(tour, player, "Notification", "inbox_message");
    // The second back key in a row: the one in Visit leaves the message, this one the inbox.
    player.Ui().PressKey(Key::Escape);
}

/// The friends list: empty, then with friends online and away and a request, then with an invitation from
/// the friend who is online.
void TourFriends(Tour& tour, harness::GameClient& player, harness::GameClient& partner) {
    harness::Cluster& game = player.GetCluster();
    player.Ui().Press("FriendsListButton");
    tour.Show(player, "friends_empty");

    namespace api = protocol::api;
    // Builds the pair of statistics that a friend carries: statistics(12, 140) gives Rank 12 and
    // Wins 140.
    const auto statistics = [](int rank, int wins) {
        return api::Statistics{{.name = "Rank", .value = rank}, {.name = "Wins", .value = wins}};
    };
    // The first entry carries the id and name of a client that is really running, so it can appear
    // online and answer the invitation below. The other three belong to no client in this cluster.
    // Black Bart has the request tag and so stands for the open request.
    const std::vector<api::Friend> friends = {
        {partner.PlayerId(), partner.Name(), {std::string(api::kConfirmedTag)}, statistics(12, 140)},
        {"0000000000B1ACB0", "Black Bart", {std::string(api::kRequestTag)}, statistics(7, 9)},
        {"0000000000D0C001", "Doc", {std::string(api::kConfirmedTag)}, statistics(19, 420)},
        {"0000000000BE11E0", "Belle", {std::string(api::kConfirmedTag)}, statistics(3, 0)},
    };
    // Hands the list straight to the chat manager, without storing any friendship. The 2 s that
    // follow leave time for the partner to be reported online.
    player.Do([&] { PhotonChatManager::instance->GetFriends(friends); });
    game.Run(2s);
    tour.Show(player, "friends");

    const std::string to = player.PlayerId();
    // The invitation travels as a chat message from one client to the other, so the cluster has to
    // run before the player's list can show it.
    partner.Do([&] { PhotonChatManager::instance->SendChatMessage(to, "invitetour-party"); });
    game.Run(1s);
    tour.Show(player, "friends_invitation");
    player.Ui().Press("FriendsList/Invitation/Dismiss");

    // Dusty leads a party of two, and is asked before sending Calamity away.
    player.Ui().Press("FriendsList/Online/Friend/Invite");
    game.Run(1s);
    // Runs in the partner's client, which holds the invitation that the player just sent. The
    // check keeps begin() from being dereferenced when there is none; in that case nothing is
    // accepted, and the steps below have no party of two to show.
    partner.Do([] {
        auto& invitations = PhotonChatManager::instance->ActiveInvitationUIs;
        if (!invitations.empty()) invitations.begin()->second->Accept();
    });
    game.Run(3s);
    tour.Show(player, "party_leader");
    player.Ui().Press("Kick");
    tour.Show(player, "party_kick");
    player.Ui().Press("PopUp/Confirm");
    game.Run(2s);
    // Ends the player's own side of the party as well, since the later parts go on with the same
    // client.
    player.Do([] { MatchMaking::instance->LeaveParty(); });
    game.Run(2s);
}

/// The experience bar part of the way to the next level, and the tier timeline that it opens.
void TourProgression(Tour& tour, harness::GameClient& player) {
    player.Do([] {
        LevelManager::instance->LevelUp(5);
        // Added after the level-up, so that the points count towards the level that follows it.
        LevelManager::instance->AddExperience(340);
    });
    // Past the levelled-up banner.
    player.GetCluster().Run(5s);
    tour.Show(player, "menu_tier_bar");
    Visit(tour, player, "ExperienceBar", "progression");

    player.Do([] { LevelManager::instance->LevelUp(19); });
    // This level brings up its own banner, hence a second wait.
    player.GetCluster().Run(5s);
    tour.Show(player, "menu_top_tier");
    Visit(tour, player, "ExperienceBar", "progression_top_tier");
}

/// The skins of the operator's weapon: the one equipped, another owned, one for sale, and the question before
/// buying it. Leaves by the back button, back to the picker.
void TourWeaponSkins(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    player.Do([] {
        PlayFabManager& gateway = *PlayFabManager::instance;
        // Skin 1 joins the inventory and skin 2 does not, which yields both the owned and the
        // for-sale view from one weapon. This has to happen before the skins are opened below.
        gateway.playerInventory.push_back(PlayFabManager::WeaponSkinId("Shotgun", 1));
        gateway.SetPlayerCoins(1250);
    });
    ui.Press("WeaponSelection/Shotgun");
    tour.Show(player, "weapon_skins");
    ui.Press("WeaponSkins/Skin1");
    tour.Show(player, "weapon_skins_owned");
    ui.Press("WeaponSkins/Skin2");
    tour.Show(player, "weapon_skins_for_sale");
    ui.Press("WeaponSkins/Purchase");
    tour.Show(player, "weapon_skins_purchase");
    // The question is only pictured. Cancelling keeps skin 2 unbought.
    ui.Press("PopUp/Cancel");
    ui.Press("WeaponSkins/Close");
}

// Goes through the operator picker, with the weapon skins and the tactical picker opened from
// inside it, then pictures the levelled-up banner. The panels are closed by their own Close
// buttons, the inner one before the outer.
void TourPickers(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    player.Do([] { LevelManager::instance->LevelUp(7); });
    ui.Press("OperatorsButton");
    TourWeaponSkins(tour, player);
    tour.Show(player, "operators");
    ui.Press("WeaponSelection/Bulldog");
    tour.Show(player, "operators_locked");
    ui.Press("WeaponSelection/TacticalButton");
    tour.Show(player, "tactical");
    ui.Press("TacticalSelection/Close");
    ui.Press("WeaponSelection/Close");
    player.GetCluster().Run(4s);
    // Raises the banner directly, without a level-up. The picture comes about 1.1 s later, 0.5 s
    // from the run below and 0.6 s from Show, and the 5 s after it clear the banner away for the
    // next part.
    player.Do([] { LevelManager::instance->EnableLevelledUp(8); });
    player.GetCluster().Run(0.5s);
    tour.Show(player, "levelled_up");
    player.GetCluster().Run(5s);
}

/// The lifetime record and the match history, first of a new player, then of one who has played.
void TourRecords(Tour& tour, harness::GameClient& player) {
    Visit(tour, player, "CombatRecordButton", "record_new");
    player.Ui().Press("CombatRecordButton");
    player.Ui().Press("CombatLogButton");
    tour.Show(player, "history_empty");
    // Two panels were opened but one key is sent. The record is opened again from its menu button
    // below, so this single key has to bring that button back within reach.
    player.Ui().PressKey(Key::Escape);

    player.Do([] {
        // Assigns the whole collection, so a statistic that is not listed here is dropped, not
        // kept from before.
        PlayFabManager::instance->playerStatistics = {
            {"Kills", 1284},  {"Alpha_kills", 37}, {"Melee_kills", 112},   {"Sentry_gun_kills", 64},
            {"Assists", 903}, {"Deaths", 611},     {"Wins", 58},           {"Defeats", 41},
            {"Draws", 6},     {"Killstreak", 14},  {"Games_abandoned", 3}, {"Weekly_achievements", 9}};
        const UtcTime now = Utilities::LocalNow();
        const std::vector<PlayerData> teams = {{"Dusty", "", "Blue"}, {"Calamity", "", "Blue"},
                                               {"Doc", "", "Blue"},   {"Black Bart", "", "Red"},
                                               {"Belle", "", "Red"},  {"Sundance", "", "Red"}};
        CombatLogManager& history = *CombatLogManager::instance;
        // Logged from the oldest to the newest, one match for each result. Reading the clock once
        // keeps the gaps between the three exact.
        history.AddCombatLog("DRAW", now - std::chrono::days(3), 720, teams);
        history.AddCombatLog("DEFEAT", now - std::chrono::hours(5), 486.4f, teams);
        // One rider left before the end.
        std::vector<PlayerData> leaver = teams;
        // Index 4 is Belle. Only the copy loses a team, so the list used for the two matches above
        // is untouched.
        leaver[4].playerTeam.clear();
        history.AddCombatLog("VICTORY!", now - std::chrono::minutes(12), 544, leaver);
    });
    Visit(tour, player, "CombatRecordButton", "record");
    player.Ui().Press("CombatRecordButton");
    player.Ui().Press("CombatLogButton");
    tour.Show(player, "history");
    player.Ui().PressKey(Key::Escape);
}

/// The week's achievements part of the way, an unlock's notification, and the booster's three views.
void TourAchievements(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    player.Do([] {
        AchievementManager& achievements = *AchievementManager::instance;
        achievements.SetProgression(0, 17);
        achievements.SetProgression("016", 2350);
        achievements.SetProgression("020", 125);
        achievements.SetProgression("015", 10);
    });
    // With the 0.6 s in Show, the notification is pictured about 1.1 s after the progress was set.
    // The 4 s run after the picture lets it go before the achievements are opened.
    player.GetCluster().Run(0.5s);
    tour.Show(player, "achievement_unlocked");
    player.GetCluster().Run(4s);
    ui.Press("AchievementsButton");
    tour.Show(player, "achievements");
    ui.Press("LifetimeTab");
    tour.Show(player, "achievements_lifetime");
    ui.Press("WeeklyTab");
    ui.PressKey(Key::Escape);

    // Its button is not in the menu yet, so the views are opened here.
    const auto card = [&](bool shown) {
        player.Do([shown] { DoubleXPManager::instance->locked->Parent()->SetActive(shown); });
    };
    card(true);
    tour.Show(player, "double_xp_locked");
    player.Do([] { DoubleXPManager::instance->ToggleLoading(true); });
    tour.Show(player, "double_xp_loading");
    player.Do([] {
        DoubleXPManager& booster = *DoubleXPManager::instance;
        // Loading has to be switched off first, or its view would still be up when the running
        // booster is pictured.
        booster.ToggleLoading(false);
        booster.ActivateDoubleXP(Utilities::LocalNow() - std::chrono::hours(5), false);
    });
    player.GetCluster().Run(1s);
    tour.Show(player, "double_xp_running");
    // Puts the booster back and hides the card again. It was opened by hand and no back key is
    // sent for it, so it would otherwise still be up in the customizer's pictures.
    player.Do([] { DoubleXPManager::instance->DeactivateDoubleXP(false); });
    card(false);
}

/// Each tab of the customizer, a tile above the level, and the offer of an item with its purchase under way.
void TourCustomizer(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.Press("SkinCustomizerButton");
    tour.Show(player, "customizer");
    // Looks a tile up by its object's name at the moment of the call, after the presses that come
    // before it. A missing tile throws, because the result is dereferenced at once and there would
    // be no widget to refer to.
    const auto tile = [&](std::string_view value) -> ui::Widget& {
        return *player.Do([&] {
            for (const Ref<SkinUI>& found : Runtime::Current().FindAll<SkinUI>())
                if (found->GetObject().name == value) return found->GetObject().Get<ui::Widget>();
            throw std::runtime_error("There is no tile " + std::string(value));
        });
    };
    ui.Press(tile("Chr_Outlaw_01"));
    tour.Show(player, "customizer_level_locked");
    ui.Press("skin_hairTab");
    ui.Press(tile("hair/Bowler_Hat_01"));
    tour.Show(player, "customizer_offer");
    ui.Press("PurchaseButton");
    tour.Show(player, "customizer_bought");
    ui.Press("skin_facialhairTab");
    tour.Show(player, "customizer_facial_hair");
    ui.Press("skin_backTab");
    // The figure is turned by a sideways drag before the picture, to bring its back into view.
    ui.Drag("Turntable", {-240, 0});
    tour.Show(player, "customizer_back");
    ui.PressKey(Key::Escape);
}

/// Riders who have played for a while, each on all four boards.
void SeatRiders(harness::GameClient& player) {
    // The order sets the standing on kills: Calico, at index 0, has the most and Dakota, at index
    // 27, the fewest. The 27 in the formula below is this last index, so a longer list would turn
    // its second term negative.
    constexpr const char* kNames[] = {
        "Calico",  "Black Bart", "Belle",      "Sundance", "Doc",       "Wild Bill", "Annie",
        "Butch",   "Jesse",      "Pearl",      "Kit",      "Lucky Lou", "Rattler",   "Dusty Rose",
        "Hank",    "Ma Dalton",  "Tumbleweed", "Cody",     "Sierra",    "Rusty",     "Clementine",
        "Mesa Jo", "Colt",       "Slim",       "Juniper",  "Boone",     "Marshal",   "Dakota",
    };
    services::AccountStore& store = player.GetCluster().Store();
    int rank = 0;
    for (const char* name : kNames) {
        // Padding gives every id the same length, rider-00 to rider-27. The rider-02 used further
        // down is therefore Belle.
        const std::string id = fmt::format("rider-{:02}", rank);
        store.PutAccount({.id = id, .created = {}, .displayName = name});
        // Drops steeply at the top and flattens out below: index 0 gets 18,400 + 999 = 19,399,
        // index 27 gets 657 + 0 = 657. The second term loses 37 at each step, so no two riders
        // tie.
        const int kills = 18'400 / (rank + 1) + 37 * (27 - rank);
        // The remainders make the steps between neighbours uneven. Index 27 gets 657 / 9 + 2 * 11
        // = 95 wins, 420 - 351 - 0 = 69 weekly kills, 48 - 27 - 3 = 18 weekly wins and Rank 20 -
        // 13 - 0 = 7. With 28 riders the lowest Rank is 5, at index 26, so the floor of 2 does not
        // come into play.
        const std::pair<const char*, int> statistics[] = {
            {"Kills", kills},
            {"Wins", kills / 9 + (rank % 5) * 11},
            {"Weekly_kills", 420 - rank * 13 - (rank % 3) * 5},
            {"Weekly_wins", 48 - rank - (rank % 4)},
            {"Rank", std::max(2, 20 - rank / 2 - rank % 3)},
        };
        for (const auto& [statistic, value] : statistics) store.PutStatistic(id, statistic, value);
        ++rank;
    }
    const std::string own = player.PlayerId();
    // Below the weakest riders, who have 657 kills and 86 wins, so the player's own row falls at
    // the foot of those boards. No weekly statistic is stored for the player here.
    for (const auto& [statistic, value] :
         {std::pair("Kills", 212), std::pair("Wins", 19), std::pair("Rank", 6)})
        store.PutStatistic(own, statistic, value);
    // The riders went straight into the store, so the client has to be told to update its boards,
    // and then needs the run below for the answers to arrive.
    player.Do([] {
        // One of them rides with the player.
        MatchMaking::instance->friendsUserIDs.push_back("rider-02");
        LeaderboardManager::instance->UpdateLeaderboards();
    });
    player.GetCluster().Run(1s);
}

/// The boards of a new server, empty, then of one where many have played: each of the four.
void TourLeaderboards(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    ui.Press("LeaderboardButton");
    tour.Show(player, "leaderboard_empty");
    ui.PressKey(Key::Escape);

    // Comes after the empty picture and with the board closed, so the next press opens it on the
    // new data.
    SeatRiders(player);
    ui.Press("LeaderboardButton");
    tour.Show(player, "leaderboard_wins");
    ui.Press("Leaderboard/Kills");
    player.GetCluster().Run(1s);
    tour.Show(player, "leaderboard_kills");
    ui.Scroll("Leaderboard/Board", 40);
    tour.Show(player, "leaderboard_own_row");
    // The four boards come from two choices. Weekly is added to Kills here and stays on when Wins
    // is pressed below, which gives the weekly wins.
    ui.Press("Leaderboard/Weekly");
    player.GetCluster().Run(1s);
    tour.Show(player, "leaderboard_weekly_kills");
    ui.Press("Leaderboard/Wins");
    player.GetCluster().Run(1s);
    tour.Show(player, "leaderboard_weekly_wins");
    ui.PressKey(Key::Escape);
}

/// The profile of the best rider on the wins board, and the form that reports a player.
void TourProfile(Tour& tour, harness::GameClient& player) {
    harness::UiDriver ui = player.Ui();
    // Relies on the riders that TourLeaderboards has stored through SeatRiders; before that there
    // is no seasoned rider to open.
    ui.Press("LeaderboardButton");
    ui.Press("Leaderboard/Wins");
    player.GetCluster().Run(1s);
    ui.Press("Leaderboard/Entry1");
    player.GetCluster().Run(2s);
    tour.Show(player, "profile_seasoned");
    ui.Press("PlayerProfile/Report");
    ui.Choose("ReportForm/Reason", 2);
    tour.Show(player, "profile_report");
    // Closes from the inside out: the form, the profile, and last the board with the back key.
    ui.Press("ReportForm/Cancel");
    ui.Press("PlayerProfile/Close");
    player.GetCluster().Run(1s);
    ui.PressKey(Key::Escape);
}

}  // namespace

// Nothing here catches an exception, so a step that throws ends the remaining parts too; under
// Tour::Walk it is then counted and logged with the last screen shown.
void TourMenu(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    // The partner only sends and answers invitations. No picture is taken from its side, so it
    // does without the settings of tour.Player.
    harness::GameClient& partner = game.AddPlayer({.name = "Calamity"});
    tour.Show(player, "menu");
    Visit(tour, player, "RoadmapButton", "menu_roadmap");
    Visit(tour, player, "VersionHistoryButton", "menu_versions");
    TourSettingsPage(tour, player);
    TourAccount(tour, player);
    TourInbox(tour, player);
    TourFriends(tour, player, partner);
    TourRecords(tour, player);
    TourProgression(tour, player);
    TourPickers(tour, player);
    TourAchievements(tour, player);
    TourCustomizer(tour, player);
    TourLeaderboards(tour, player);
    TourProfile(tour, player);
    // With no panel open, the back key raises the question about leaving. The second key takes it
    // away before the scene changes.
    player.Ui().PressKey(Key::Escape);
    tour.Show(player, "menu_exit");
    player.Ui().PressKey(Key::Escape);

    player.Do([&] { player.GetRuntime().GetScenes().Load(scenes::kPromo); });
    tour.Show(player, "promo");
}

}  // namespace railhead::sim
