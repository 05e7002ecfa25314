#include "services/accounts/accounts_fixture.h"

namespace railhead::test {
namespace {

namespace function = api::function;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kHighest = std::numeric_limits<std::int32_t>::max();

void Score(AccountCaller& player, const std::string& name, int value) {
    player.Ask(function::SetPlayerStatistics{player.Id(), name, value});
}

TEST_F(Accounts, DisplayNamesFollowTheRules) {
    EXPECT_EQ(ann.Ask(api::SetDisplayName{" Анна "}).displayName, "Анна");
    EXPECT_EQ(bob.Ask(api::FindAccount{.displayName = "АННА"}).playerId, ann.Id());
    EXPECT_EQ(bob.Refusal(api::FindAccount{.displayName = ""}), NoSuchAccount);
    EXPECT_EQ(ann.Refusal(api::SetDisplayName{"анна"}), std::nullopt);

    const std::pair<std::string, std::optional<api::ErrorCode>> cases[] = {
        {"аННа", DisplayNameTaken},
        {"铁路", InvalidInput},
        {"铁路工", std::nullopt},
        {std::string(25, 'b'), std::nullopt},
        {std::string(26, 'b'), InvalidInput},
        {"two\nlines", InvalidInput},
        {"xFuCkx", Profanity},
        {"big_ass", Profanity},
        {"Classic Peacock", std::nullopt},
        {"'; DROP TABLE accounts;--", std::nullopt},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(bob.Refusal(api::SetDisplayName{name}), code) << name;
}

TEST_F(Accounts, RecordsArePrivateExceptTheSkinAndSomeAreTheOperatorsAlone) {
    ann.Ask(api::UpdateUserData{{{"skin", "old"}, {"Settings", "private"}}});
    ann.Ask(api::UpdateUserData{{{"skin", "new"}}});
    for (const char* key : {"bot", "region", "Developer_Settings"}) {
        EXPECT_EQ(ann.Refusal(api::UpdateUserData{{{"Also", "this"}, {key, "true"}}}), Forbidden);
    }
    EXPECT_EQ(ann.Refusal(api::UpdateUserData{{{"huge", std::string(1 << 20, 'x')}}}), InvalidInput);
    EXPECT_THAT(ann.Ask(api::GetUserData{}).data,
                ElementsAre(Pair("Settings", "private"), Pair("skin", "new")));

    EXPECT_EQ(bob.Post(function::GetPlayerCharacterData{ann.Id()}).body, R"({"skin":{"Value":"new"}})");
    const std::string asAnn = WriteRecord(function::GetPlayerCharacterData{ann.Id()});
    EXPECT_EQ(service.Handle({.path = "/v1/user-data/get", .bearer = bob.session.ticket, .body = asAnn}).body,
              R"({"Data":{}})");
}

TEST_F(Accounts, StatisticsCombineByTheirNameAndOnlyTheOwnerWritesThem) {
    for (const char* name : {"Deaths", "Killstreak", "Rank"}) {
        Score(ann, name, 5);
        ann.Ask(function::IncrementPlayerStatistics{{ann.Id(), name, 3}});
    }
    Score(ann, "Kills", kHighest);
    Score(ann, "Kills", 1);
    EXPECT_EQ(bob.Refusal(function::SetPlayerStatistics{ann.Id(), "Deaths", 1}), Forbidden);
    EXPECT_EQ(bob.Refusal(function::IncrementPlayerStatistics{{ann.Id(), "Deaths", 1}}), Forbidden);
    EXPECT_EQ(bob.Refusal(function::SetPlayerRank{ann.Id(), {{"Rank", 1}}}), Forbidden);
    EXPECT_EQ(ann.Refusal(function::SetPlayerRank{ann.Id(), {{"Deaths", 0}}}), InvalidInput);
    EXPECT_THAT(store->Statistics(ann.Id()), ElementsAre(Pair("Deaths", 8), Pair("Kills", kHighest),
                                                         Pair("Killstreak", 5), Pair("Rank", 3)));

    bob.Ask(function::SetPlayerRank{bob.Id(), {{"Rank", 2}}});
    EXPECT_EQ(ann.Post(function::GetPlayerStatistics{bob.Id()}).body,
              R"([{"StatisticName":"Rank","Value":2,"Version":0}])");
}

TEST_F(Accounts, LeaderboardsDescendWithTiesById) {
    AccountCaller cat = Guest("cat's phone");
    EXPECT_THAT(cat.Ask(api::GetLeaderboardAroundPlayer{"Kills"}), IsEmpty());
    Score(ann, "Kills", 4);
    Score(bob, "Kills", 4);
    Score(cat, "Kills", 9);
    Score(cat, "Wins", 1);

    const api::Leaderboard top = ann.Ask(api::GetLeaderboard{"Kills", 2});
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].playerId, cat.Id());
    EXPECT_EQ(top[0].statValue, 9);
    EXPECT_EQ(top[0].statistics.size(), 2u);
    EXPECT_EQ(top[1].playerId, std::min(ann.Id(), bob.Id()));

    AccountCaller& last = ann.Id() < bob.Id() ? bob : ann;
    const api::Leaderboard around = last.Ask(api::GetLeaderboardAroundPlayer{"Kills"});
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0].playerId, last.Id());
    EXPECT_EQ(around[0].position, 2);
}

// A stretch around the caller starts up to half its length ahead, and fills up from behind near the top.
TEST_F(Accounts, AStretchAroundThePlayerHasThePlayerInItsMiddle) {
    AccountCaller cat = Guest("cat's phone");
    AccountCaller dan = Guest("dan's phone");
    AccountCaller eve = Guest("eve's phone");
    for (auto [player, kills] : {std::pair{&cat, 9}, {&ann, 4}, {&bob, 4}, {&dan, 2}, {&eve, 1}})
        Score(*player, "Kills", kills);
    const auto positions = [](AccountCaller& player, int count) {
        std::vector<std::pair<int, int>> stretch;
        for (const api::LeaderboardEntry& entry : player.Ask(api::GetLeaderboardAroundPlayer{"Kills", count}))
            stretch.emplace_back(entry.position, entry.statValue);
        return stretch;
    };
    EXPECT_THAT(positions(dan, 3), ElementsAre(Pair(2, 4), Pair(3, 2), Pair(4, 1)));
    EXPECT_THAT(positions(cat, 3), ElementsAre(Pair(0, 9), Pair(1, 4), Pair(2, 4)));
    EXPECT_THAT(positions(eve, 4), ElementsAre(Pair(3, 2), Pair(4, 1)));
    EXPECT_THAT(positions(eve, 1), ElementsAre(Pair(4, 1)));
    AccountCaller& second = ann.Id() < bob.Id() ? ann : bob;
    const api::Leaderboard tied = second.Ask(api::GetLeaderboardAroundPlayer{"Kills", 3});
    ASSERT_EQ(tied.size(), 3u);
    EXPECT_EQ(tied[1].playerId, second.Id());
    EXPECT_EQ(tied[1].position, 1);
    EXPECT_EQ(dan.Refusal(api::GetLeaderboardAroundPlayer{"Kills", 101}), InvalidInput);
}

TEST_F(Accounts, MondayResetsTheWeeklyBoardsAndMovesTheAchievementsOn) {
    const auto achievements = [&] {
        const Json week = *Json::Parse(Guest("x").Ask(api::GetTitleData{}).data.at("achievements_weekly_v2"));
        std::string text = week["reset"].String();
        for (const Json& entry : week["weeklyAchievements"].Items()) {
            if (entry["inRotation"].Bool()) text += " " + entry["id"].String();
        }
        return text;
    };
    now = std::chrono::sys_days(2026y / 1 / 5) - 1s;
    ann.As("ann's phone");
    for (const char* name : {"Weekly_achievements", "Weekly_kills", "Weekly_wins"}) Score(ann, name, 2);
    EXPECT_EQ(ann.Ask(api::GetLeaderboard{"Weekly_kills"}).size(), 1u);
    EXPECT_EQ(achievements(), "week-1 001 015 016 017 020");

    now += 1s;
    EXPECT_THAT(ann.Ask(api::GetLeaderboard{"Weekly_kills"}), IsEmpty());
    EXPECT_THAT(store->Statistics(ann.Id()), ElementsAre(Pair("Weekly_achievements", 2)));
    EXPECT_EQ(achievements(), "week-2 002 014 007 010 021");

    Score(ann, "Weekly_wins", 1);
    now -= 1min;
    EXPECT_EQ(ann.Ask(api::GetLeaderboard{"Weekly_wins"}).size(), 1u) << "a clock set back resets nothing";
    store->PutTitleOverride("achievements_weekly_v2", R"({"reset":"ours"})");
    EXPECT_EQ(achievements(), "ours");
}

TEST_F(Accounts, CoinsAndItemsAddUp) {
    ann.Ask(function::AddUserVirtualCurrency{100});
    EXPECT_EQ(ann.Ask(api::PurchaseItem{"hat", 30}).balance, 70);

    const std::pair<api::PurchaseItem, api::ErrorCode> cases[] = {
        {{"hat", 30}, AlreadyExists}, {{"scarf", 80}, TooFewCoins}, {{"scarf", 1}, WrongPrice},
        {{"scarf", -80}, WrongPrice}, {{"crown", 0}, NotFound},     {{"scarf", 80, "Main", "XX"}, WrongPrice},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(ann.Refusal(request), code) << WriteRecord(request);
    EXPECT_EQ(ann.Refusal(function::SubtractUserVirtualCurrency{71}), TooFewCoins);
    EXPECT_EQ(ann.Refusal(function::SubtractUserVirtualCurrency{-1}), InvalidInput);
    EXPECT_EQ(ann.Refusal(function::AddUserVirtualCurrency{-1}), InvalidInput);
    EXPECT_EQ(ann.Refusal(function::AddUserVirtualCurrency{kHighest}), InvalidInput);

    EXPECT_THAT(ann.Ask(api::GetInventory{}).items, ElementsAre("hat"));
    EXPECT_EQ(ann.Ask(function::SubtractUserVirtualCurrency{70}).balance, 0);
}

class Friends : public Accounts {
protected:
    void AnnAsksBob() {
        ann.Ask(api::AddFriend{bob.Id()});
        ann.Ask(api::SetFriendTags{bob.Id(), {"Unconfirmed"}});
        ann.Ask(function::AddFriend{bob.Id()});
        ann.Ask(function::SetFriendTag{bob.Id(), {"Request"}});
    }

    /// "Ann's tag for Bob/Bob's tag for Ann".
    std::string Tags() {
        const auto tag = [](AccountCaller& player) {
            const auto friends = player.Ask(api::GetFriends{});
            return friends.empty() ? "" : friends.at(0).tags.at(0);
        };
        return tag(ann) + "/" + tag(bob);
    }
};

TEST_F(Friends, AreMadeByAskingAndAcceptingInEitherOrder) {
    for (const bool ownListFirst : {true, false}) {
        AnnAsksBob();
        EXPECT_EQ(Tags(), "Unconfirmed/Request");
        if (ownListFirst) bob.Ask(api::SetFriendTags{ann.Id(), {"Confirmed"}});
        bob.Ask(function::SetFriendTag{ann.Id(), {"Confirmed"}});
        if (!ownListFirst) bob.Ask(api::SetFriendTags{ann.Id(), {"Confirmed"}});
        ann.Ask(function::SetFriendTag{bob.Id(), {"Request"}});  // A straggler.
        EXPECT_EQ(Tags(), "Confirmed/Confirmed");
        EXPECT_EQ(ann.Refusal(api::AddFriend{bob.Id()}), AlreadyExists);

        bob.Ask(api::RemoveFriend{ann.Id()});
        bob.Ask(function::RemoveFriend{ann.Id()});
        EXPECT_EQ(Tags(), "/");
    }
}

TEST_F(Friends, CannotBeForcedOnAnybody) {
    EXPECT_EQ(ann.Refusal(api::AddFriend{ann.Id()}), InvalidInput);
    EXPECT_EQ(ann.Refusal(function::AddFriend{bob.Id()}), Forbidden);
    AnnAsksBob();
    EXPECT_EQ(ann.Refusal(api::SetFriendTags{bob.Id(), {"Confirmed"}}), Forbidden);
    EXPECT_EQ(ann.Refusal(function::SetFriendTag{bob.Id(), {"Confirmed"}}), Forbidden);
    EXPECT_EQ(ann.Refusal(function::SetFriendTag{bob.Id(), {"Unconfirmed"}}), Forbidden);

    // Nor by making her own entry look like a request from him.
    ann.Ask(api::SetFriendTags{bob.Id(), {"Request"}});
    EXPECT_EQ(ann.Refusal(api::SetFriendTags{bob.Id(), {"Confirmed"}}), Forbidden);
    EXPECT_EQ(Tags(), "Request/Request");
}

}  // namespace
}  // namespace railhead::test
