/*
 * Drives the profile page of simulated clients and checks the text, buttons, outfit and stored
 * data that result. Other players are either seated straight in the account store or joined as
 * running clients, and a profile is then opened from the wins board, by name and id, or from a
 * history name. Answers from the services arrive while simulated time runs, so a test runs the
 * game before it reads fetched figures, and reads without running it to see what the page does at
 * once. The fixture's destructor ends its tests by comparing the cluster's error count with the
 * number expected.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/community/name_ui.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/modes/history/combat_record_ui.h"
#include "harness/game_client.h"
#include "harness/road_to_match.h"
#include "online/rooms/rooms_client.h"
#include "services/accounts/account_store.h"
#include "support/logged_lines.h"
#include "support/preview_look.h"

namespace railhead {
namespace {

using harness::GameClient;
using namespace std::chrono_literals;
using namespace skin_slots;

// To be called inside a client's Do. The same call made through two clients reaches the manager of
// each, as the test of published grades relies on.
PlayerProfileManager& Profile() {
    return *PlayerProfileManager::instance;
}

// Written as a skin record stores it. The preview reports just the part after the slash, so the
// expectations spell out "Lasso_01" and "Bowler_Hat_01".
constexpr char kLasso[] = "back/Lasso_01";
constexpr char kBowler[] = "hair/Bowler_Hat_01";

/// An account that has played before the test.
struct Rider {
    std::string name;
    std::map<std::string, int> statistics;
    /// When the account was made.
    std::chrono::sys_days created = std::chrono::year(2024) / 1 / 1;
    // Text by key, such as a serialized SkinList under "skin".
    std::map<std::string, std::string> records;
};

/// The profile's buttons in view.
std::string Buttons(GameClient& player) {
    harness::UiDriver ui = player.Ui();
    std::string shown;
    // The names are joined in a fixed order, so one comparison also covers what is hidden:
    // "AddFriend Report" means that RemoveFriend is not in view.
    for (const char* button : {"AddFriend", "RemoveFriend", "Report"}) {
        if (ui.IsVisible(fmt::format("PlayerProfile/{}", button)))
            shown += std::string(shown.empty() ? "" : " ") + button;
    }
    return shown;
}

class Profiles : public testing::Test {
protected:
    // Runs after the test body, while the members still exist. The comparison is exact, so a test
    // that provokes errors must set errorsExpected before it ends.
    ~Profiles() override { EXPECT_EQ(game.ErrorCount(), errorsExpected); }

    std::string Seat(const Rider& rider) {
        // The counter keeps the ids distinct and in the order of seating: rider-000, rider-001 and
        // so on.
        std::string id = fmt::format("rider-{:03}", seated_++);
        game.Store().PutAccount({.id = id, .created = rider.created, .displayName = rider.name});
        for (const auto& [name, value] : rider.statistics) game.Store().PutStatistic(id, name, value);
        for (const auto& [key, value] : rider.records) game.Store().PutRecord(id, key, value);
        return id;
    }

    GameClient& Join(std::string name = "Dusty", harness::PreparedAccount account = {}) {
        GameClient& player = game.AddPlayer({.name = std::move(name), .account = std::move(account)});
        return player;
    }

    /// Opens the wins board and presses the row at this position.
    static void OpenFromBoard(GameClient& player, int position) {
        harness::UiDriver ui = player.Ui();
        // The board may still be open from an earlier call in the same test, so its button is
        // pressed only when it is out of view.
        if (!ui.IsVisible("Leaderboard")) ui.Press("LeaderboardButton");
        // Chosen on each call, since positions are those of the wins board and another one could
        // be showing.
        ui.Press("Leaderboard/Wins");
        ui.Press(fmt::format("Leaderboard/Entry{}", position));
    }

    /// Name, level, grade, wins and the beta badge as the profile shows them.
    static std::string Shown(GameClient& player) {
        harness::UiDriver ui = player.Ui();
        // The grade comes from GetText, which keeps the markup, so the expected strings carry its
        // size tags. A dash in the fourth place is what the page shows while the wins have not
        // come; in the last place it is this helper's sign for no badge.
        return fmt::format("{} | {} | {} | {} | {}", ui.Read("PlayerProfile/Identity/Name"),
                           player.Do([] { return Profile().rankText->ShownText(); }),
                           player.Do([] { return Profile().currentGradesText->GetText(); }),
                           player.Do([] { return Profile().combatRecordUI->winsText->ShownText(); }),
                           ui.IsVisible("PlayerProfile/BetaTester") ? "beta" : "-");
    }

    // Must stay above the game, which takes the sink when it is constructed and, being destroyed
    // first, never outlives the log.
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    /// Those that a test provokes.
    int errorsExpected = 0;

private:
    int seated_ = 0;
};

TEST(Grades, WinsGiveGradesByTheTable) {
    struct Case {
        int wins;
        int grade;
    };
    // The cases sit on the thresholds, some with the count just below: 9 wins give grade 0 and 10
    // give 1; 999 stay at 6 and 1,000 give 7. The last case shows that the grade stops at 10
    // however many wins there are.
    for (const Case& test : std::initializer_list<Case>{{0, 0},
                                                        {9, 0},
                                                        {10, 1},
                                                        {24, 1},
                                                        {25, 2},
                                                        {50, 3},
                                                        {100, 4},
                                                        {250, 5},
                                                        {500, 6},
                                                        {999, 6},
                                                        {1000, 7},
                                                        {2500, 8},
                                                        {5000, 9},
                                                        {9999, 9},
                                                        {10000, 10},
                                                        {2'000'000, 10}}) {
        EXPECT_EQ(PlayFabManager::GetGrade(test.wins), test.grade) << test.wins;
    }
    // The two functions word the same grade differently: grade 0 reads "0+ wins" in one and "<10
    // wins" in the other. The comparisons are exact, down to the spaces around the line break,
    // which differ from grade to grade.
    EXPECT_EQ(PlayerProfileManager::GradeText(0), "Recruit\n<size=20>0+ wins</size>");
    EXPECT_EQ(PlayerProfileManager::BrowsingText(0), "Recruit\n<size=20><10 wins</size>");
    EXPECT_EQ(PlayerProfileManager::GradeText(7), "Champion \n <size=20>1k+ wins</size>");
    EXPECT_EQ(PlayerProfileManager::BrowsingText(6), "Hero \n <size=20>500 wins</size>");
    EXPECT_EQ(PlayerProfileManager::GradeText(10), "Alpha Legend\n <size=20>10k+ wins</size>");
}

// A seasoned beta tester and a newcomer who has never won, from the board's rows.
TEST_F(Profiles, ABoardRowOpensTheProfileWithItsFiguresAndGrade) {
    // The creation dates of the two riders lie one day apart, on either side of the badge's limit:
    // 21 March 2021 still shows it, 22 March does not.
    Seat({.name = "Calamity",
          .statistics = {{"Wins", 2600}, {"Kills", 31000}, {"Rank", 7}},
          .created = std::chrono::year(2021) / std::chrono::March / 21});
    Seat({.name = "Newcomer",
          .statistics = {{"Wins", 0}, {"Kills", 2}},
          .created = std::chrono::year(2021) / std::chrono::March / 22});
    // One win places Dusty between the two: Calamity is first with 2,600, Dusty second with 1, and
    // Newcomer third with 0. The positions opened below depend on this.
    GameClient& dusty = Join("Dusty", {.statistics = {{"Wins", 1}}});
    harness::UiDriver ui = dusty.Ui();

    OpenFromBoard(dusty, 1);
    game.Run(1s);
    // 2,600 wins have passed the threshold of 2,500 for grade 8 but not that of 5,000 for grade 9.
    EXPECT_EQ(Shown(dusty), "Calamity | 07 | Master\n<size=20>2.5k+ wins</size> | 2,600 | beta");
    EXPECT_EQ(Buttons(dusty), "AddFriend Report");
    EXPECT_TRUE(dusty.Do([] { return Profile().profile; }));
    EXPECT_FLOAT_EQ(dusty.Do([] { return Profile().currentGrades->Value(); }), 8);
    EXPECT_TRUE(ui.IsVisible("PlayerProfile/GradeMarker"));
    EXPECT_FALSE(ui.IsVisible("PlayerProfile/OtherGrade"));

    // Browsing the grades names each, and marks those that are not the player's.
    dusty.Do([] { Profile().allGrades->SetValue(10); });
    EXPECT_EQ(dusty.Do([] { return Profile().allGradesText->GetText(); }),
              "Alpha Legend\n <size=20>10k wins</size>");
    EXPECT_TRUE(ui.IsVisible("PlayerProfile/OtherGrade"));
    // Back on 8, the grade of the player shown, the mark for a differing grade must go.
    dusty.Do([] { Profile().allGrades->SetValue(8); });
    EXPECT_FALSE(ui.IsVisible("PlayerProfile/OtherGrade"));

    ui.Press("PlayerProfile/Close");
    EXPECT_FALSE(ui.IsVisible("PlayerProfile"));
    EXPECT_FALSE(dusty.Do([] { return Profile().profile; }));
    // A rider whose stored wins are 0 still has a row, in contrast to one with no wins stored.
    OpenFromBoard(dusty, 3);
    game.Run(1s);
    EXPECT_EQ(Shown(dusty), "Newcomer | 00 | Recruit\n<size=20>0+ wins</size> | 0 | -");

    // The own row leaves nothing to befriend or report.
    ui.Press("PlayerProfile/Close");
    OpenFromBoard(dusty, 2);
    game.Run(1s);
    EXPECT_EQ(Buttons(dusty), "");
    // A single win is still below the 10 that the first grade takes.
    EXPECT_THAT(Shown(dusty), testing::StartsWith("Dusty | 00 | Recruit"));
}

// Answers that come after their profile has been replaced or closed change nothing.
TEST_F(Profiles, LateAnswersOfAnEarlierProfileAreDropped) {
    const std::string belle =
        Seat({.name = "Belle",
              .statistics = {{"Wins", 30}, {"Rank", 12}},
              .created = std::chrono::year(2021) / std::chrono::January / 2,
              .records = {{"skin", SkinList{.list = {{.key = kHair, .val = kBowler}}}.Text()}}});
    const std::string cole = Seat({.name = "Cole", .statistics = {{"Wins", 3}, {"Rank", 2}}});
    GameClient& dusty = Join();
    game.Run(1s);

    // Belle's requests leave on a slow line and have had 100 of their 800 ms when Cole's profile
    // replaces hers, so their answers are still on the way.
    dusty.Device().Line().delay = 800ms;
    dusty.Do([&] { Profile().SetPlayerProfile("Belle", belle); });
    game.Run(100ms);
    dusty.Device().Line().delay = {};
    dusty.Do([&] { Profile().SetPlayerProfile("Cole", cole); });
    // Belle's answers come first, while Cole's profile is on screen.
    ASSERT_TRUE(game.RunUntil([&] { return log.Count("came after it had closed") >= 4; }));
    // Cole's own figures have not come yet, so level and wins are still placeholders. Any trace of
    // Belle would show here, as her level 12, her 30 wins or the badge that her creation date
    // earns.
    EXPECT_EQ(Shown(dusty), "Cole | 00 | Recruit\n<size=20>0+ wins</size> | - | -");
    game.Run(3s);
    // The dropped answers must not stop the current profile from being filled: Cole's level and
    // wins arrive as usual.
    EXPECT_EQ(Shown(dusty), "Cole | 02 | Recruit\n<size=20>0+ wins</size> | 3 | -");
    // Belle's record holds the hat, so seeing it here would mean that her late outfit had been put
    // on the stand.
    EXPECT_NE(dusty.Do([] { return test::WornOnPreview(kHair); }), "Bowler_Hat_01");

    // Nor after the close: the stand keeps the own look.
    dusty.Device().Line().delay = 800ms;
    // The same race with no profile to follow: the page is closed while the answers are under way,
    // and the 3 s run then leaves them ample time to arrive.
    dusty.Do([&] { Profile().SetPlayerProfile("Belle", belle); });
    game.Run(100ms);
    dusty.Ui().Press("PlayerProfile/Close");
    game.Run(3s);
    EXPECT_NE(dusty.Do([] { return test::WornOnPreview(kHair); }), "Bowler_Hat_01");
    EXPECT_FALSE(dusty.Ui().IsVisible("PlayerProfile/BetaTester"));
}

// The shown look is the player's over the default one: no slot keeps the viewer's own item.
TEST_F(Profiles, AnotherPlayersLookStartsFromTheDefaultAndTheOwnComesBack) {
    // Belle's record fills only the hair slot and Dusty's only the back. If her outfit were laid
    // over the viewer's own, the stand would show both items.
    Seat({.name = "Belle",
          .statistics = {{"Wins", 30}},
          .records = {{"skin", SkinList{.list = {{.key = kHair, .val = kBowler}}}.Text()}}});
    GameClient& dusty =
        Join("Dusty", {.records = {{"skin", SkinList{.list = {{.key = kBack, .val = kLasso}}}.Text()}}});
    game.Run(1s);
    // Asserted first, because an empty back slot further down proves something only if the lasso
    // was there before.
    ASSERT_EQ(dusty.Do([] { return test::WornOnPreview(kBack); }), "Lasso_01");

    OpenFromBoard(dusty, 1);
    game.Run(2s);
    EXPECT_EQ(dusty.Do([] { return test::WornOnPreview(kHair); }), "Bowler_Hat_01");
    // Belle's record says nothing about the back, so the slot must fall to the default, which is
    // empty.
    EXPECT_EQ(dusty.Do([] { return test::WornOnPreview(kBack); }), "");

    dusty.Ui().Press("PlayerProfile/Close");
    game.Run(1s);
    EXPECT_EQ(dusty.Do([] { return test::WornOnPreview(kBack); }), "Lasso_01");
    // Closing has to undo both changes: the lasso returns and the borrowed hat goes.
    EXPECT_NE(dusty.Do([] { return test::WornOnPreview(kHair); }), "Bowler_Hat_01");
}

// A name from the history or the search: the level is fetched, and the buttons are those of the player.
TEST_F(Profiles, AProfileOpenedByNameSetsItsButtonsAndGradeAfresh) {
    const std::string belle = Seat({.name = "Belle", .statistics = {{"Wins", 600}, {"Rank", 9}}});
    GameClient& dusty = Join();
    game.Run(1s);

    dusty.Do([&] { Profile().SetPlayerProfile("Belle", belle); });
    game.Run(1s);
    // 600 wins lie between the 500 of grade 6 and the 1,000 of grade 7.
    EXPECT_EQ(Shown(dusty), "Belle | 09 | Hero\n<size=20>500+ wins</size> | 600 | -");
    EXPECT_EQ(Buttons(dusty), "AddFriend Report");

    const std::string own = dusty.PlayerId();
    dusty.Do([&] { Profile().SetPlayerProfile("Dusty", own); });
    // Read before the game runs again. The buttons, the grade and the level of the earlier profile
    // must be gone as soon as the new one opens, not when its answers come.
    EXPECT_EQ(Buttons(dusty), "") << "no befriending or reporting oneself";
    EXPECT_EQ(dusty.Do([] { return Profile().currentGradesText->GetText(); }),
              "Recruit\n<size=20>0+ wins</size>");
    EXPECT_EQ(dusty.Do([] { return Profile().rankText->ShownText(); }), "00");
    game.Run(1s);
    // Checked again after the answers, which for an account without statistics must leave the
    // level at 00.
    EXPECT_EQ(dusty.Do([] { return Profile().rankText->ShownText(); }), "00");
    // Called directly, since the button is hidden on one's own profile and cannot be pressed.
    dusty.Do([] { Profile().AddPlayer(); });
    game.Run(1s);
    EXPECT_EQ(log.Count("ADD FRIEND"), 0);
}

// Befriending goes by the account, although its name has since passed to somebody else.
TEST_F(Profiles, AddFriendAsksForTheAccountShownAndComesBackOnFailure) {
    GameClient& anna = Join("Anna");
    GameClient& ben = Join("Ben");
    game.Run(1s);
    const std::string benId = ben.PlayerId();
    // This form is handed the level as text, where the one with two arguments gets just a name and
    // an id.
    anna.Do([&] { Profile().SetPlayerProfile("Ben", "05", benId); });
    game.Run(1s);

    // The name now belongs to another account: the request still goes to Ben's.
    game.Store().PutAccount({.id = "impostor", .displayName = "Ben2"});
    // Requests over HTTP fail from here until the line is reset below.
    anna.Device().HttpLine().failure = 1;
    anna.Ui().Press("PlayerProfile/AddFriend");
    anna.Ui().Press("PopUp/Confirm");
    // No time has run since the confirmation, so the page shows the new friend before the service
    // has answered. That is why a failure has to turn the button back.
    EXPECT_EQ(Buttons(anna), "RemoveFriend Report");
    game.Run(3s);
    EXPECT_EQ(Buttons(anna), "AddFriend Report") << "the failure shows the player as no friend again";
    // How many errors one failure logs is left open, as long as there is one. The destructor then
    // holds the cluster to this number, so the second attempt must add none.
    errorsExpected = log.TakeErrors("Cannot reach the server");
    EXPECT_GE(errorsExpected, 1);

    anna.Device().HttpLine() = {};
    anna.Ui().Press("PlayerProfile/AddFriend");
    anna.Ui().Press("PopUp/Confirm");
    game.Run(3s);
    EXPECT_EQ(Buttons(anna), "RemoveFriend Report");
    // Exactly one link, and to Ben's id: the failed attempt has left nothing behind and the
    // repeated one has stored no duplicate.
    EXPECT_THAT(game.Store().Friends(anna.PlayerId()),
                testing::ElementsAre(testing::Field(&services::FriendLink::friendId, benId)));
}

// The report goes with the reason chosen, under the player's id; the name shows as it was typed.
TEST_F(Profiles, TheReportFormSendsTheChosenReasonAndShowsTheNameLiterally) {
    const std::string bart = Seat({.name = "<b>Bart</b>", .statistics = {{"Wins", 12}}});
    GameClient& dusty = Join();
    game.Run(1s);
    dusty.Do([&] { Profile().SetPlayerProfile("<b>Bart</b>", "03", bart); });
    game.Run(1s);
    EXPECT_EQ(dusty.Ui().Read("PlayerProfile/Identity/Name"), "<b>Bart</b>");

    dusty.Ui().Press("PlayerProfile/Report");
    ASSERT_TRUE(dusty.Ui().IsVisible("ReportForm"));
    EXPECT_THAT(dusty.Ui().Read("ReportForm"), testing::HasSubstr("<b>Bart</b>"));
    // The note is checked below for "Abusive chat", so what is stored is the wording of the chosen
    // reason and not its index.
    dusty.Ui().Choose("ReportForm/Reason", 2);
    dusty.Ui().Press("ReportForm/Send");
    // The form closes on the press itself, before the report has reached the store, which is why
    // the next step waits.
    EXPECT_FALSE(dusty.Ui().IsVisible("ReportForm"));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Store().Notes(services::NoteKind::Report).empty(); }));
    const std::vector<services::Note> notes = game.Store().Notes(services::NoteKind::Report);
    ASSERT_EQ(notes.size(), 1u);
    // The subject is the account's id and not its name, which carries tags here.
    EXPECT_EQ(notes[0].subject, bart);
    EXPECT_EQ(notes[0].authorId, dusty.PlayerId());
    EXPECT_EQ(notes[0].text, "Abusive chat");
    // Awaited separately, because the note can be in the store before the answer is back at the
    // client.
    EXPECT_TRUE(game.RunUntil([&] { return dusty.Toast() == "Report sent. Thank you."; })) << dusty.Toast();
}

// A name in the match history opens its player's profile; one stored before ids were kept says why it cannot.
TEST_F(Profiles, AHistoryNameOpensTheProfileUnlessItsEntryIsOld) {
    const std::string belle = Seat({.name = "Belle", .statistics = {{"Wins", 30}, {"Rank", 4}}});
    GameClient& dusty = Join();
    game.Run(1s);
    // Builds a name row by hand and presses it, which spares the test from playing a match to fill
    // the history. Each call makes a new row.
    const auto press = [&](std::string id) {
        dusty.Do([&] {
            // The skin manager serves here only as a way to reach the client's scene.
            Object& row = SkinManager::instance->GetObject().GetScene().Create("Name");
            NameUI& name = row.Add<NameUI>();
            name.nameText = row.CreateChild("Text").Add<ui::Text>();
            name.nameText->SetLiteral("Belle");
            name.nameId = id;
            name.ToggleMyProfile();
        });
    };
    // An empty id stands for an entry stored without one. It must give the message and leave the
    // page closed, which the check that follows needs in order to mean anything.
    press("");
    EXPECT_EQ(dusty.Toast(),
              "The log was created using an older format and therefore can't open the player profile");
    EXPECT_FALSE(dusty.Ui().IsVisible("PlayerProfile"));
    press(belle);
    game.Run(1s);
    // 30 wins are past the 25 of grade 2 and short of the 50 of grade 3.
    EXPECT_EQ(Shown(dusty), "Belle | 04 | Captain\n<size=20>25+ wins</size> | 30 | -");
}

// The own grade and wins go to the room for the others' rows; without wins, both are 0.
TEST_F(Profiles, TheOwnGradeIsPublishedWithTheWins) {
    GameClient& rookie = Join("Rookie");
    // 260 wins are just past the 250 that grade 5 takes.
    GameClient& veteran = Join("Veteran", {.statistics = {{"Wins", 260}}});
    game.Run(1s);
    const auto published = [](GameClient& player) {
        return player.Do([] {
            // Saved and read back within one Do, so this checks what the client sets on its own
            // room player, not what reaches the others.
            Profile().SaveGradeToPhoton();
            const RoomPlayer& local = Rooms().LocalPlayer();
            return fmt::format("{} {}", DataExtensions::GetGrade(local), DataExtensions::GetWins(local));
        });
    };
    EXPECT_EQ(published(rookie), "0 0");
    EXPECT_EQ(published(veteran), "5 260");
}

// The panel of grade rewards outlines the own grade; a recruit's first reward is the Deputy's.
TEST_F(Profiles, TheGradeRewardsOutlineTheOwnGrade) {
    // Stored before either client joins, so that both find it there from the start.
    game.Store().PutTitleOverride("beta_rewards", "true");
    const auto outlined = [](GameClient& player) {
        harness::UiDriver ui = player.Ui();
        ui.Press("BetaRewardsButton");
        std::string shown;
        // Starts at 1 because grade 0 has no reward of its own. Each framed grade adds its number,
        // so a result of "5" also shows that no second frame is lit.
        for (int grade = 1; grade <= 10; ++grade) {
            if (ui.IsVisible(fmt::format("BetaRewards/Grade{}/Frame", grade))) shown += std::to_string(grade);
        }
        // Closes the panel, so that the same client can be asked again.
        ui.Press("BetaRewards/Okay");
        return shown;
    };
    GameClient& rookie = Join("Rookie");
    GameClient& veteran = Join("Veteran", {.statistics = {{"Wins", 260}}});
    game.Run(1s);
    // Without wins the grade is 0, and the frame goes to the first reward instead of to none.
    EXPECT_EQ(outlined(rookie), "1");
    EXPECT_EQ(outlined(veteran), "5");
    // Asked twice on purpose: opening the panel again must neither move the frame nor add another.
    EXPECT_EQ(outlined(veteran), "5");
}

}  // namespace
}  // namespace railhead
