#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/view/mesh_renderer.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/match/colour_reference.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "game/modes/results/game_over.h"
#include "harness/game_client.h"
#include "harness/straight_to_map.h"
#include "online/rooms/rooms_client.h"
#include "online/server_link.h"
#include "protocol/rooms/messages.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::Each;

/// The pre-match countdown, the match and a little more.
constexpr auto kWholeMatch = 200s;
/// The pre-match countdown and a little more.
constexpr auto kPreMatch = 20s;
/// How long a match room keeps the place of a player who has left, and a little more.
constexpr auto kKeptPlace = 35s;
/// The end screens and the way back to the menu.
constexpr auto kWayBack = 40s;

const std::string kBlue(TeamName(Team::Blue));
const std::string kRed(TeamName(Team::Red));

/// Developers in a flag match, started straight in the map: Blue, Red and Blue again, the first the master.
class FlagMatch : public testing::Test {
protected:
    static constexpr std::size_t kMaster = 0;
    static constexpr std::size_t kRedOne = 1;
    static constexpr std::size_t kMate = 2;

    FlagMatch() {
        players = game.AddPlayers(3, {.account = {.developer = true}});
        harness::StartInMap(game, players, scenes::kWestlandCtf);
        Await(
            "the match to start", [&] { return Everyone([](FlagManager& flags) { return flags.isActive; }); },
            kPreMatch);
    }
    ~FlagMatch() override { EXPECT_EQ(game.ErrorCount(), expectedErrors) << log.Text(); }

    static FlagManager& Flags() { return *FlagManager::Instance; }
    /// True when `check` holds on every client that is still in the map.
    bool Everyone(const std::function<bool(FlagManager&)>& check) {
        return std::ranges::all_of(players, [&](GameClient* player) {
            return player->Do([&] { return FlagManager::Instance && check(Flags()); });
        });
    }
    void Await(std::string_view what, const std::function<bool()>& done,
               harness::Cluster::Duration limit = 10s) {
        ASSERT_TRUE(game.RunUntil(done, limit)) << "waited in vain for " << what << "\n" << log.Text();
    }

    /// Puts a player's avatar on a spot of the ground, as walking there would, and lets it touch what is
    /// there.
    void Step(std::size_t player, Vec3 spot) {
        players[player]->Do([&] {
            Object& avatar = *GameManager::instance->localPlayer;
            const Vec3 at = avatar.Position();
            avatar.Get<PhotonTransformViewPlayer>()->Teleport({spot.x, at.y, spot.z});
        });
        game.Run(0.5s);
    }
    /// Where a team's flag stands on one client.
    Vec3 FlagOf(std::size_t viewer, const std::string& team) {
        return players[viewer]->Do([&] {
            const Ref<Flag> flag = team == kBlue ? Flags().blueFlagPickup : Flags().redFlagPickup;
            return flag->GetObject().Position();
        });
    }
    Vec3 ZoneOf(const std::string& team) {
        return players[kMaster]->Do(
            [&] { return (team == kBlue ? Flags().blueFlagZone : Flags().redFlagZone)->Position(); });
    }
    std::string Name(std::size_t player) { return players[player]->Name(); }
    std::size_t AvatarsOn(std::size_t viewer) {
        return players[viewer]->Do([] { return Runtime::Current().FindAll<PlayerManager>().size(); });
    }
    /// Takes the other team's flag and carries it home.
    void Capture(std::size_t player, const std::string& team) {
        const std::string other = team == kBlue ? kRed : kBlue;
        Step(player, FlagOf(player, other));
        Await("the flag to be taken", [&] {
            return Everyone([&](FlagManager& flags) { return flags.GetFlagHolder(team) == Name(player); });
        });
        const int before = Points(kMaster, team);
        Step(player, ZoneOf(team));
        Await("the capture", [&] {
            return Everyone([&](FlagManager& flags) {
                return (team == kBlue ? flags.blueTeamPoints : flags.redTeamPoints) == before + 1;
            });
        });
    }
    int Points(std::size_t viewer, const std::string& team) {
        return players[viewer]->Do(
            [&] { return team == kBlue ? Flags().blueTeamPoints : Flags().redTeamPoints; });
    }
    std::vector<std::string> Results() {
        std::vector<std::string> results;
        for (GameClient* player : players) results.push_back(player->Do([] { return Flags().Result(); }));
        return results;
    }
    int Stored(std::size_t player, const char* statistic) {
        const auto figures = game.Store().Statistics(ids[player]);
        const auto found = figures.find(statistic);
        return found == figures.end() ? 0 : found->second;
    }
    void AwaitMenu() {
        for (GameClient* player : players) player->AwaitScene(scenes::kMatchMaking, kWayBack);
    }
    void NoteIds() {
        for (GameClient* player : players) ids.push_back(player->PlayerId());
    }

    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    std::vector<GameClient*> players;
    std::vector<std::string> ids;
    int expectedErrors = 0;
};

TEST_F(FlagMatch, TheThirdCaptureEndsTheMatchOnceAndAlikeEverywhere) {
    NoteIds();
    for (int capture = 0; capture < 2; ++capture) Capture(capture == 0 ? kMaster : kMate, kBlue);
    EXPECT_TRUE(Everyone([](FlagManager& flags) { return flags.isActive && !flags.HasEnded(); }));
    // The local team's count is on the left on every client, whatever its colour.
    EXPECT_EQ(players[kMaster]->Do([] { return Flags().blueTeamText->GetText(); }), "2");
    EXPECT_EQ(players[kRedOne]->Do([] { return Flags().redTeamText->GetText(); }), "2");
    EXPECT_EQ(players[kRedOne]->Do([] { return Flags().blueTeamText->GetText(); }), "0");

    Capture(kMaster, kBlue);
    EXPECT_THAT(Results(), Each(kBlue));
    EXPECT_TRUE(Everyone([](FlagManager& flags) { return flags.blueTeamPoints == 3 && !flags.isActive; }));
    EXPECT_TRUE(std::ranges::all_of(
        players, [](GameClient* player) { return player->Do([] { return GameOver::instance->gameOver; }); }));
    // The clock stopped with the result: the time-out that would have come ends nothing a second time.
    EXPECT_TRUE(players[kMaster]->Do([] { return !Flags().matchTimer->started; }));
    // The mode keeps its result to each client, and to nobody who comes back later.
    EXPECT_FALSE(players[kMaster]->Do([] { return Rooms().CurrentRoom().HasProperty(kWinnerProperty); }));
    AwaitMenu();
    EXPECT_EQ(log.Count("Blue wins"), 3);
    EXPECT_EQ(log.Count("match timer expired"), 0);
    EXPECT_EQ(Stored(kMaster, statistics::kWins), 1);
    EXPECT_EQ(Stored(kMate, statistics::kWins), 1);
    EXPECT_EQ(Stored(kRedOne, statistics::kDefeats), 1);
    EXPECT_EQ(Stored(kRedOne, statistics::kWins), 0);
}

TEST_F(FlagMatch, AtTheTimeOutOneCaptureEachIsADrawOnEveryClient) {
    NoteIds();
    Capture(kMate, kBlue);
    Capture(kRedOne, kRed);
    // A touch of the own flag on its stand does nothing.
    Step(kMate, ZoneOf(kBlue));
    EXPECT_TRUE(Everyone([](FlagManager& flags) { return flags.blueFlagHolder.empty(); }));

    // Only the master sees the time run out, and it tells the others.
    Await(
        "the end", [&] { return Everyone([](FlagManager& flags) { return flags.HasEnded(); }); },
        kWholeMatch);
    EXPECT_THAT(Results(), Each(std::string(kDraw)));
    EXPECT_EQ(log.Count("match timer expired"), 1);
    AwaitMenu();
    for (std::size_t player = 0; player < players.size(); ++player) {
        EXPECT_EQ(Stored(player, statistics::kDraws), 1) << Name(player);
        EXPECT_EQ(Stored(player, statistics::kWins) + Stored(player, statistics::kDefeats), 0)
            << Name(player);
    }
}

TEST_F(FlagMatch, EachSideSeesItsOwnFlagAndZoneInItsOwnColour) {
    struct Look {
        Colour blueCloth;
        Colour redCloth;
        /// Which of each zone's two marks show.
        std::array<bool, 2> blueMarks;
        std::array<bool, 2> redMarks;
    };
    const auto look = [&](std::size_t viewer) {
        return players[viewer]->Do([] {
            const FlagManager& flags = Flags();
            const auto marks = [](const Ref<Object>& zone) {
                return std::array{zone->Children()[0]->IsActiveSelf(), zone->Children()[1]->IsActiveSelf()};
            };
            return Look{flags.blueFlagPickup->flag->material.accent,
                        flags.redFlagPickup->flag->material.accent, marks(flags.blueFlagZone),
                        marks(flags.redFlagZone)};
        });
    };
    const Look blue = look(kMaster);
    const Look red = look(kRedOne);
    const Colour own = players[kMaster]->Do([] { return ColourReference::instance->TeamColour; });
    const Colour other = players[kMaster]->Do([] { return ColourReference::instance->EnemyColour; });
    EXPECT_EQ(blue.blueCloth, own);
    EXPECT_EQ(blue.redCloth, other);
    EXPECT_EQ(red.blueCloth, other);
    EXPECT_EQ(red.redCloth, own);
    EXPECT_EQ(blue.blueMarks, (std::array{true, false}));
    EXPECT_EQ(blue.redMarks, (std::array{false, true}));
    EXPECT_EQ(red.blueMarks, (std::array{false, true}));
    EXPECT_EQ(red.redMarks, (std::array{true, false}));
}

TEST_F(FlagMatch, AStrangersFlagCallsForAnotherPlayersAvatarDoNothing) {
    namespace rooms = protocol::rooms;
    // One that speaks the protocol itself, as a doctored client would, past its own client's checks.
    harness::Client& stranger = game.AddClient();
    const auto line = stranger.Use<ServerLink>().Connect(protocol::ServiceId::Rooms, game.LogIn(stranger));
    const auto send = [&](const rooms::Request& request) { line->Send(rooms::EncodeRequest(request)); };
    const std::string version = players[kMaster]->Do([] { return Rooms().settings.gameVersion; });
    const std::string room = players[kMaster]->Do([] { return Rooms().CurrentRoom().Name(); });
    send(rooms::request::Hello{version, {}});
    send(rooms::request::JoinRoom{room, {}});
    Await("the stranger", [&] {
        while (line->Poll()) {
        }
        return players[kMaster]->Do([] { return Rooms().CurrentRoom().PlayerCount() == 4; });
    });

    // The master's avatar is the first object that its client made.
    const int owner = players[kMaster]->Do([] { return Rooms().LocalPlayer().Actor(); });
    const auto call = [&](std::string method, protocol::List arguments) {
        send(rooms::request::Call{kNobody, {{owner, 1}, std::move(method), 0, std::move(arguments)}});
    };
    call("PickUpFlag", {kBlue, Name(kMaster)});
    call("ScoreFlag", {kBlue});
    call("ResetFlag", {kRed});
    call("_DropFlag", {Name(kMaster)});
    game.Run(2s);
    // Four calls, each refused by each of the three players.
    EXPECT_EQ(log.Count("may not send"), 4 * 3);
    EXPECT_TRUE(Everyone([](FlagManager& flags) {
        return flags.redFlagHolder.empty() && flags.blueTeamPoints == 0 && !flags.redFlagPickup->isPickedUp &&
               flags.redFlagPickup->OnZone();
    }));
}

TEST_F(FlagMatch, AnAvatarsOwnerSpeaksOnlyForItsOwnPlayerAndTeam) {
    Step(kMate, FlagOf(kMate, kRed));
    Await("the flag to be taken",
          [&] { return Everyone([&](FlagManager& flags) { return flags.redFlagHolder == Name(kMate); }); });
    // The master's own avatar, with another player's name and the other team's.
    players[kMaster]->Do([&] {
        PlayerManager& own = *GameManager::instance->localPlayerManager;
        own.Call<&PlayerManager::_DropFlag>(Target::All, Name(kMate));
        own.Call<&PlayerManager::ScoreFlag>(Target::All, kRed);
    });
    game.Run(1s);
    EXPECT_EQ(log.Count("names another player or team"), 2 * 3);
    EXPECT_TRUE(Everyone([&](FlagManager& flags) {
        return flags.redFlagHolder == Name(kMate) && flags.redFlagPickup->isPickedUp &&
               flags.redTeamPoints == 0;
    }));
}

TEST_F(FlagMatch, ACarriedFlagFallsWhereItsCarrierDies) {
    Step(kMaster, FlagOf(kMaster, kRed));
    Await("the flag to be taken",
          [&] { return Everyone([&](FlagManager& flags) { return !flags.redFlagHolder.empty(); }); });
    const Vec3 spot{6, 0, 4};
    Step(kMaster, spot);
    players[kMaster]->Do([] { GameManager::instance->localPlayer->Get<PlayerHealth>()->HurtSelf(255, 0); });
    Await("the drop",
          [&] { return Everyone([](FlagManager& flags) { return flags.redFlagHolder.empty(); }); });
    for (std::size_t viewer = 0; viewer < players.size(); ++viewer) {
        const Vec3 at = FlagOf(viewer, kRed);
        EXPECT_NEAR(at.x, spot.x, 0.6f);
        EXPECT_NEAR(at.z, spot.z, 0.6f);
        EXPECT_FLOAT_EQ(at.y, Flag::kStandingHeight);
    }
    // Red touches its own fallen flag, which goes home.
    Step(kRedOne, FlagOf(kRedOne, kRed));
    Await("the return",
          [&] { return Everyone([](FlagManager& flags) { return flags.redFlagPickup->OnZone(); }); });
}

TEST_F(FlagMatch, ACarriersFlagFallsEverywhereAsItsAvatarGoesAtAnOperatorSwapOrADeparture) {
    const auto droppedAt = [&](Vec3 spot) {
        return Everyone([&](FlagManager& flags) {
            const Object& flag = flags.redFlagPickup->GetObject();
            return flags.redFlagHolder.empty() && !flags.redFlagPickup->isPickedUp && !flag.Parent() &&
                   !flag.IsDoomed() && glm::distance(Flat(flag.Position()), Flat(spot)) < 0.6f;
        });
    };
    Step(kMaster, FlagOf(kMaster, kRed));
    Await("the flag to be taken",
          [&] { return Everyone([&](FlagManager& flags) { return !flags.redFlagHolder.empty(); }); });
    const Vec3 spot{-6, 0, -3};
    Step(kMaster, spot);
    // Every client lets the flag fall as the old avatar goes; the new one stands on it, and takes it up
    // again.
    std::vector<bool> sawItFall(players.size(), false);
    players[kMaster]->Do([] { GameManager::instance->SelectOperator("Shotgun"); });
    Await("the new avatar to carry it", [&] {
        for (std::size_t viewer = 0; viewer < players.size(); ++viewer) {
            if (players[viewer]->Do([] { return !Flags().redFlagPickup->GetObject().Parent(); }))
                sawItFall[viewer] = true;
        }
        return Everyone([&](FlagManager& flags) {
            const Object* carrier = flags.redFlagPickup->GetObject().Parent();
            return flags.redFlagHolder == Name(kMaster) && carrier && !carrier->IsDoomed() &&
                   carrier->Get<PlayerManager>()->weaponPrefab == "Shotgun";
        });
    });
    EXPECT_THAT(sawItFall, Each(true));

    // Killed, it lets the flag fall where it stands.
    players[kMaster]->Do([] { GameManager::instance->localPlayer->Get<PlayerHealth>()->HurtSelf(255, 0); });
    Await("the drop", [&] { return droppedAt(spot); });
    Step(kMate, spot);
    Await("the flag to be taken again",
          [&] { return Everyone([&](FlagManager& flags) { return flags.redFlagHolder == Name(kMate); }); });
    const Vec3 exit{5, 0, -10};
    Step(kMate, exit);
    players[kMate]->Do([] { MatchMaking::instance->ForceLeaveMatch(); });
    players.erase(players.begin() + kMate);
    // At once, though the room keeps its place, and its avatar, for a while.
    Await(
        "the departure", [&] { return droppedAt(exit); }, 2s);
    EXPECT_EQ(AvatarsOn(kMaster), 3u);
    // And when the avatar goes, the flag stays where it fell.
    Await(
        "the avatar to go", [&] { return AvatarsOn(kMaster) == 2; }, kKeptPlace);
    EXPECT_TRUE(droppedAt(exit));
}

TEST(TestRoom, IsAClosedRoomForOneDeveloperThatLeadsIntoTheFlagMap) {
    test::LoggedLines log;
    harness::GameCluster game{{.logSink = log.Sink()}};
    const std::vector<GameClient*> players = game.AddPlayers(2, {.account = {.developer = true}});
    GameClient& tester = *players[0];
    GameClient& other = *players[1];
    tester.Do([] { MatchMaking::instance->TestPlay(); });
    tester.AwaitScene(scenes::kWestlandCtf);
    const std::string room = tester.Do([] { return Rooms().CurrentRoom().Name(); });

    // Nobody else gets in, even by name.
    other.Do([&] { Rooms().JoinRoom(room); });
    game.Run(5s);
    EXPECT_FALSE(other.Do([] { return Rooms().InRoom(); }));
    EXPECT_EQ(tester.Do([] { return Rooms().CurrentRoom().PlayerCount(); }), 1);

    // Alone, the tester plays the flag mode.
    ASSERT_TRUE(game.RunUntil(
        [&] { return tester.Do([] { return FlagManager::Instance && FlagManager::Instance->isActive; }); },
        kPreMatch));
    EXPECT_TRUE(tester.Do([] { return static_cast<bool>(GameManager::instance->localPlayer); }));
    EXPECT_EQ(game.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace railhead
