/*
 * Opens the scoreboard on clients in a shared room and reads its rows back as plain text and
 * colours. Players publish rank, grade and figures through DataExtensions on their own client, the
 * cluster runs so that these spread, and the board of another client is then compared. Own and
 * Others are relative to the client that is asked, so one room gives opposite columns to Blue and
 * Red. Players without a side get no row until they take one.
 */
#include "game/modes/results/scoreboard_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/modes/cart_room.h"

namespace railhead::test {
namespace {

using testing::UnorderedElementsAre;

/// A row as it reads.
struct Row {
    // Kept as the displayed text and not as a number, so that padding such as "03" can be checked.
    std::string rank;
    std::string name;
    std::string kills;
    std::string assists;
    std::string deaths;
    Colour background;
    Colour text;
    std::string badge;
};

std::vector<Row> RowsOf(const Ref<Object>& column) {
    std::vector<Row> rows;
    for (const Object* child : column->Children()) {
        // Each child of the column must be a row with a ScoreboardUI, since the result is
        // dereferenced unchecked. The rows come in the order of the column's children.
        const ScoreboardUI& ui = *child->Get<ScoreboardUI>();
        rows.push_back({ui.rankText->GetText(), ui.nameText->GetText(), ui.killsText->GetText(),
                        ui.assistsText->GetText(), ui.deathsText->GetText(), child->Get<ui::Image>()->tint,
                        ui.nameText->style.colour, ui.gradeImage->picture});
    }
    return rows;
}

std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.name);
    return names;
}

/// Blue's two, Red's one, and a fourth who has not yet got a side.
class Scoreboard : public testing::Test {
protected:
    // The set-up below writes to room[1] and room[2], so a derived fixture must name at least
    // three teams.
    explicit Scoreboard(std::vector<Team> teams = {Team::Blue, Team::Blue, Team::Red, Team::None})
        : room(std::move(teams)) {
        for (CartRoom::Member& member : room.Members()) GiveBadges(member);
        // A peer may publish any grade.
        room[2].Do([] { DataExtensions::SetGrade(Rooms().LocalPlayer(), 99); });
        room[1].Do([] { DataExtensions::SetRank(Rooms().LocalPlayer(), 3); });
        // The published rank and grade have to reach the other clients before a board is opened.
        room.cluster.Run(500ms);
    }

    static void GiveBadges(CartRoom::Member& member) {
        member.Do([] {
            Object& profiles = Runtime::Current().GetScenes().Active().Create("Profiles");
            PlayerProfileManager& manager = profiles.Add<PlayerProfileManager>();
            // Set by hand so that the rows find this manager; each client needs its own.
            PlayerProfileManager::instance = &manager;
            // Grades 0 to 10 have a picture, which makes badge10 the highest there is.
            for (int grade = 0; grade < 11; ++grade)
                manager.gradeSprites[grade] = fmt::format("badge{}", grade);
        });
    }

    /// What the match controller does once the local team is known.
    void Open(CartRoom::Member& member) {
        member.Do([] { ScoreboardManager::instance->StartAfterTeamJoin(); });
        // Rows may take a few frames to appear, so they are read after this and not straight after
        // the call.
        room.cluster.Run(200ms);
    }
    std::vector<Row> Own(CartRoom::Member& member) {
        return member.Do([] { return RowsOf(ScoreboardManager::instance->teamAPanel); });
    }
    std::vector<Row> Others(CartRoom::Member& member) {
        return member.Do([] { return RowsOf(ScoreboardManager::instance->teamBPanel); });
    }

    CartRoom room;
};

TEST_F(Scoreboard, ListsEachSideInItsColumnAndThePlayerInItsOwnColours) {
    Open(room[0]);
    const ScoreboardManager& board =
        room[0].Do([]() -> ScoreboardManager& { return *ScoreboardManager::instance; });
    const std::vector<Row> own = Own(room[0]);
    const std::vector<Row> others = Others(room[0]);
    // Fatal, because the rows are indexed right below.
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(own[0].name, "Rider1");
    // Rider1 is the local player: its own colours take precedence over those of its team.
    EXPECT_EQ(own[0].background, board.myColor);
    EXPECT_EQ(own[0].text, board.grey);
    EXPECT_EQ(own[1].name, "Rider2");
    // A rank of 3 is padded to two digits; the next test shows that 123 is left as it is.
    EXPECT_EQ(own[1].rank, "03");
    EXPECT_EQ(own[1].background, board.teamColor);
    EXPECT_EQ(own[1].text, board.white);
    EXPECT_EQ(others[0].name, "Rider3");
    EXPECT_EQ(others[0].background, board.enemyColor);
    // The published grade of 99 lies beyond the last picture and is held to 10.
    EXPECT_EQ(others[0].badge, "badge10");

    // Red sees the same room from its side.
    Open(room[2]);
    EXPECT_THAT(Names(Own(room[2])), UnorderedElementsAre("Rider3"));
    EXPECT_THAT(Names(Others(room[2])), UnorderedElementsAre("Rider1", "Rider2"));
}

TEST_F(Scoreboard, RowsFollowThePlayersFiguresAndThePlayerWithoutASideWaitsAlone) {
    Open(room[0]);
    // Four players but three rows: Rider4 has no side yet.
    EXPECT_EQ(Own(room[0]).size() + Others(room[0]).size(), 3u);

    room[2].Do([] {
        RoomPlayer& player = Rooms().LocalPlayer();
        DataExtensions::SetKills(player, 5);
        DataExtensions::SetDeaths(player, 2);
        DataExtensions::SetAssists(player, 1);
    });
    room[1].Do([] { DataExtensions::SetRank(Rooms().LocalPlayer(), 123); });
    room[0].Do([] { DataExtensions::SetKills(Rooms().LocalPlayer(), 4); });
    // The board stays open and is not started again, so the existing rows have to pick up the new
    // figures themselves.
    room.cluster.Run(500ms);
    const Row red = Others(room[0])[0];
    EXPECT_EQ(red.kills, "5");
    EXPECT_EQ(red.deaths, "2");
    EXPECT_EQ(red.assists, "1");
    EXPECT_EQ(Own(room[0])[1].rank, "123");
    EXPECT_EQ(room[0].Do([] { return ScoreboardManager::instance->killCountText->GetText(); }), "4");

    // The latecomer's side arrives: one row, however often it was waited for.
    room[3].Do([] { Rooms().LocalPlayer().SetTeam(Team::Red); });
    room.cluster.Run(500ms);
    // The matcher wants exactly these two names, so a second row for Rider4 would fail it.
    EXPECT_THAT(Names(Others(room[0])), UnorderedElementsAre("Rider3", "Rider4"));
}

TEST_F(Scoreboard, TheHudsKillCountFollowsTheLocalPlayerBeforeTheBoardIsOpened) {
    // Open is not called here: the count must be live without the board.
    room[0].Do([] { DataExtensions::SetKills(Rooms().LocalPlayer(), 2); });
    room.cluster.Run(500ms);
    EXPECT_EQ(room[0].Do([] { return ScoreboardManager::instance->killCountText->GetText(); }), "2");
}

/// Blue's one, a player with no side between, and Red's one.
class ScoreboardWithoutASide : public Scoreboard {
protected:
    // The one without a side sits between the others, so a board that waited for players in turn
    // would never get to Rider3.
    ScoreboardWithoutASide() : Scoreboard({Team::Blue, Team::None, Team::Red}) {}
};

TEST_F(ScoreboardWithoutASide, HoldsUpNobodyAfterItAndANewcomerFromBeforeTheOpeningGetsOneRow) {
    CartRoom::Member& newcomer = room.Join(Team::None);
    // The newcomer joined after the constructor had handed out the badges.
    GiveBadges(newcomer);
    room.cluster.Run(500ms);
    // Opened after the newcomer has joined, so Rider4 is already in the room without a side when
    // the board first lists its players.
    Open(room[0]);
    EXPECT_THAT(Names(Own(room[0])), UnorderedElementsAre("Rider1"));
    EXPECT_THAT(Names(Others(room[0])), UnorderedElementsAre("Rider3"));

    newcomer.Do([] { Rooms().LocalPlayer().SetTeam(Team::Red); });
    room.cluster.Run(500ms);
    EXPECT_THAT(Names(Others(room[0])), UnorderedElementsAre("Rider3", "Rider4"));

    // One who goes without ever taking a side is waited for no longer, and gets no row.
    room[1].Do([] { Rooms().LeaveRoom(); });
    // Long enough for a wait that was never given up to show itself as an extra row or a logged
    // error.
    room.cluster.Run(40s);
    // Rider1, Rider3 and Rider4; Rider2 left without a side.
    EXPECT_EQ(Own(room[0]).size() + Others(room[0]).size(), 3u);
}

}  // namespace
}  // namespace railhead::test
