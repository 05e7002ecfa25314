/*
 * Drives whole game clients through the search for a match: pressing Play, sharing a room,
 * choosing teams, cancelling, dropping out and rejoining. A test adds players to a simulated
 * cluster, waits until their lobbies enable Play, and then runs the cluster until a condition
 * holds or a time limit passes. State is read inside a particular client, because room and team
 * data reach the clients at different moments. Short extra runs before some checks give late
 * changes time to arrive.
 */
#include "game/matchmaking/match_making.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/ui/button.h"
#include "game/common/scene_names.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/room_keys.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;

// Asks InRoom() before touching the room, so it can be polled while a player is still on its way.
// The three helpers below read CurrentRoom() without asking and are meant for a player known to be
// in a room.
bool InRoomOf(GameClient& player, int size) {
    return player.Do([size] { return Rooms().InRoom() && Rooms().CurrentRoom().PlayerCount() == size; });
}

std::string RoomName(GameClient& player) {
    return player.Do([] { return Rooms().CurrentRoom().Name(); });
}

bool RoomHas(GameClient& player, std::string_view key) {
    return player.Do([key] { return Rooms().CurrentRoom().HasProperty(key); });
}

int TeamSize(GameClient& player, Team team) {
    return player.Do([team] { return Rooms().CurrentRoom().TeamSize(team); });
}

class Matchmaking : public testing::Test {
protected:
    // Applies to every test of the fixture: the destructor's body runs before the member `game` is
    // destroyed, so the errors of the whole test can still be counted.
    ~Matchmaking() override { EXPECT_EQ(game.ErrorCount(), 0); }

    /// Until the lobby lets Play be pressed.
    void AwaitPlay(GameClient& player) {
        const auto ready = [&] { return player.Ui().Find<ui::Button>("PlayButton").interactable; };
        ASSERT_TRUE(game.RunUntil(ready)) << player.Name();
    }

    void PressPlay(GameClient& player) {
        AwaitPlay(player);
        player.Ui().Press("PlayButton");
    }

    /// The search countdown comes with the room screen; where that screen is not built, a bare one stands in.
    static void GiveCountdown(GameClient& player) {
        player.Do([] {
            MatchMaking& lobby = *MatchMaking::instance;
            if (lobby.timer) return;
            auto& timer = lobby.GetObject().CreateChild("SearchTimer").Add<CountdownTimer>();
            timer.roomProperty = room_keys::kSearchTimer;
            // The lobby is off while the timer is put in place and on again afterwards, so that
            // whatever it does on being enabled finds the timer already set.
            lobby.SetEnabled(false);
            lobby.timer = timer;
            lobby.SetEnabled(true);
        });
    }

    harness::GameCluster game;
};

TEST_F(Matchmaking, SixWhoPressPlayShareOneRoomThreeAgainstThree) {
    const std::vector<GameClient*> players = game.AddPlayers(6);
    // Waiting runs the game, so it is finished for all six before the first click. Waiting and
    // clicking in one loop would spread the clicks over time and lose the race between the team
    // choices.
    for (GameClient* player : players) AwaitPlay(*player);
    // All in the same frame, over lines of different lengths, so that several choose a team at once.
    for (int i = 0; GameClient * player : players) {
        player->Device().Line().delay = std::chrono::milliseconds(40 * (i++ % 3));
        player->Do([] { MatchMaking::instance->playButton->Click(); });
    }
    // Six players in the room are not enough: a client may see the room full before its own team
    // is set, and the team sizes checked below would be read too early.
    const auto seated = [&] {
        return std::ranges::all_of(players, [](GameClient* player) {
            return InRoomOf(*player, 6) && player->Get<MatchMaking>().teamSet;
        });
    };
    ASSERT_TRUE(game.RunUntil(seated, 20s));
    game.Run(1s);

    std::set<std::string> rooms;
    for (GameClient* player : players) {
        rooms.insert(RoomName(*player));
        EXPECT_EQ(TeamSize(*player, Team::Blue), 3) << player->Name();
        EXPECT_EQ(TeamSize(*player, Team::Red), 3) << player->Name();
        const MatchMaking& lobby = player->Get<MatchMaking>();
        EXPECT_TRUE(lobby.inMatchRoom);
        EXPECT_EQ(lobby.currentMatchRoom, RoomName(*player));
    }
    EXPECT_EQ(rooms.size(), 1u);

    // The master publishes the counts for the lobby's filters, and the room is not yet marked as started.
    GameClient& any = *players.front();
    any.Do([] {
        const Room& room = Rooms().CurrentRoom();
        EXPECT_EQ(room.Property<int>(room_keys::kBluePlayers), 3);
        EXPECT_EQ(room.Property<int>(room_keys::kRedPlayers), 3);
        EXPECT_FALSE(room.HasProperty(room_keys::kStarted));
        EXPECT_TRUE(room.Master());
    });

    // With both teams full there is nowhere to switch to.
    const Team before = any.Do([] { return MatchMaking::instance->CurrentTeam(); });
    any.Do([] { MatchMaking::instance->SwitchTeam(); });
    game.Run(1s);
    EXPECT_EQ(any.Do([] { return MatchMaking::instance->CurrentTeam(); }), before);
    EXPECT_EQ(TeamSize(any, Team::Blue), 3);
}

TEST(MatchmakingVersions, OnlyAnOldVersionStaysOfflineUnlessItIsADeveloper) {
    struct Case {
        std::optional<std::string> version;
        bool developer;
        bool connects;
    };
    // The title data's version is compared with the client's own. "2.0" makes this client old and
    // keeps it offline, unless the account is a developer's; "1.0" matches, and with no version
    // entry there is nothing to hold it back.
    const Case cases[] = {
        {"2.0", false, false},
        {"2.0", true, true},
        {"1.0", false, true},
        {std::nullopt, false, true},
    };
    for (const Case& test : cases) {
        harness::ClusterSettings settings;
        auto& titleData = settings.host.accounts.content.titleData;
        if (test.version) titleData["version"] = *test.version;
        if (!test.version) titleData.erase("version");
        harness::GameCluster game(settings);
        GameClient& player = game.AddPlayer({.account = {.developer = test.developer}});
        // A fixed time instead of RunUntil: the client that must stay offline gives no event to
        // wait for, so it gets ample time to connect wrongly.
        game.Run(35s);

        const std::string label = test.version.value_or("none") + (test.developer ? " developer" : "");
        EXPECT_EQ(player.SceneName(), scenes::kMatchMaking) << label;
        EXPECT_EQ(player.Do([] { return Rooms().InLobby(); }), test.connects) << label;
        EXPECT_EQ(player.Ui().IsVisible("OldVersion"), !test.connects) << label;
        EXPECT_EQ(player.Ui().Find<ui::Button>("PlayButton").interactable, test.connects) << label;
        if (test.developer) {
            EXPECT_EQ(player.Do([] { return Rooms().settings.gameVersion; }), "1.0d");
        }
        EXPECT_EQ(game.ErrorCount(), 0) << label;
    }
}

TEST_F(Matchmaking, ADroppedPlayerRejoinsItsMatchByName) {
    const std::vector<GameClient*> players = game.AddPlayers(2);
    GameClient& stayer = *players[0];
    GameClient& dropper = *players[1];
    PressPlay(stayer);
    PressPlay(dropper);
    ASSERT_TRUE(game.RunUntil([&] { return InRoomOf(stayer, 2) && InRoomOf(dropper, 2); }));
    const std::string room = RoomName(dropper);
    // The actor number tells a return to the old place from a fresh join under the same room name,
    // which would be given a new number.
    const int actor = dropper.Do([] { return Rooms().LocalPlayer().Actor(); });

    // What the match scene does when it starts.
    for (GameClient* player : players) {
        player->Do([] {
            // The status is each client's own, so both are set. The player TTL keeps a dropped
            // player's place in the room; without it the rejoin below would find no place to
            // return to.
            MatchMaking::instance->currentStatus = MatchMaking::Status::match;
            Rooms().CurrentRoom().SetPlayerTtl(30000);
        });
    }
    game.Run(1s);
    const Team team = dropper.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    // Without a team here, the comparison after the rejoin would also hold for a player who had
    // lost its team.
    ASSERT_NE(team, Team::None);

    dropper.Device().Line().cut = true;
    ASSERT_TRUE(game.RunUntil([&] { return !dropper.Do([] { return Rooms().InRoom(); }); }, 15s));
    EXPECT_TRUE(dropper.Get<MatchMaking>().rejoin);
    EXPECT_TRUE(dropper.Ui().IsVisible("ReconnectingToMatch"));
    dropper.Device().Line().cut = false;

    ASSERT_TRUE(game.RunUntil([&] { return dropper.Do([] { return Rooms().InRoom(); }); }, 15s));
    EXPECT_EQ(RoomName(dropper), room);
    EXPECT_EQ(dropper.Do([] { return Rooms().LocalPlayer().Actor(); }), actor);
    EXPECT_EQ(dropper.Do([] { return Rooms().LocalPlayer().GetTeam(); }), team);
    EXPECT_EQ(dropper.SceneName(), scenes::kMatchMaking);
    EXPECT_FALSE(dropper.Ui().IsVisible("ReconnectingToMatch"));
    game.Run(1s);
    stayer.Do([actor] {
        // Looks from the other side: the stayer must see the same actor as active again. The
        // ASSERT leaves the lambda on a null result, before `back` is dereferenced.
        const Ref<RoomPlayer> back = Rooms().CurrentRoom().FindPlayer(actor);
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->IsInactive());
    });
}

TEST_F(Matchmaking, LeavingAFullRoomStopsItsCountdownUntilItFillsAgain) {
    const std::vector<GameClient*> players = game.AddPlayers(3);
    for (GameClient* player : players) {
        GiveCountdown(*player);
        // Set on all three before anyone presses Play, since whichever client makes the room
        // decides its size. Two players now fill a room and start the countdown.
        player->Do([] { MatchMaking::instance->maxMatchPlayersPerRoom = 2; });
    }
    GameClient& first = *players[0];
    GameClient& leaver = *players[1];
    GameClient& late = *players[2];
    PressPlay(first);
    PressPlay(leaver);
    ASSERT_TRUE(game.RunUntil([&] { return RoomHas(first, room_keys::kSearchTimer); }));
    EXPECT_TRUE(RoomHas(leaver, room_keys::kSearchTimer));

    game.Run(1s);
    leaver.Do([] { MatchMaking::instance->Cancel(); });
    ASSERT_TRUE(game.RunUntil([&] { return InRoomOf(first, 1); }));
    game.Run(200ms);
    EXPECT_FALSE(RoomHas(first, room_keys::kSearchTimer));
    EXPECT_TRUE(first.Get<MatchMaking>().inMatchRoom);

    // The one who left is back in the lobby, free to search again.
    const MatchMaking& left = leaver.Get<MatchMaking>();
    EXPECT_FALSE(left.inMatchRoom);
    EXPECT_FALSE(left.teamSet);
    EXPECT_EQ(leaver.Do([] { return Rooms().LocalPlayer().GetTeam(); }), Team::None);
    ASSERT_TRUE(game.RunUntil([&] { return leaver.Ui().Find<ui::Button>("PlayButton").interactable; }));

    PressPlay(late);
    // The late player takes the free place, 1 + 1 = 2, so the room is full again and a new
    // countdown must appear, seen here by the newcomer.
    ASSERT_TRUE(game.RunUntil([&] { return InRoomOf(first, 2) && RoomHas(late, room_keys::kSearchTimer); }));
    EXPECT_EQ(RoomName(late), RoomName(first));
}

TEST_F(Matchmaking, ARoomReachedAfterCancellingIsLeftAtOnce) {
    const std::vector<GameClient*> players = game.AddPlayers(2);
    GameClient& waiting = *players[0];
    GameClient& hasty = *players[1];
    PressPlay(waiting);
    ASSERT_TRUE(game.RunUntil([&] { return InRoomOf(waiting, 1); }));

    AwaitPlay(hasty);
    // Click and Cancel run in one call with no game time between them, so the cancel comes before
    // the answer to the search. The three seconds that follow leave time for a room to be reached
    // and left.
    hasty.Do([] {
        MatchMaking::instance->playButton->Click();
        MatchMaking::instance->Cancel();
    });
    game.Run(3s);
    EXPECT_FALSE(hasty.Do([] { return Rooms().InRoom(); }));
    EXPECT_FALSE(hasty.Get<MatchMaking>().inMatchRoom);
    EXPECT_TRUE(hasty.Ui().Find<ui::Button>("PlayButton").interactable);
    EXPECT_TRUE(InRoomOf(waiting, 1));
    // The sum must be 1, the waiting player alone: a team entry left behind by the hasty one would
    // make it 2, whichever side it had been given.
    EXPECT_EQ(TeamSize(waiting, Team::Blue) + TeamSize(waiting, Team::Red), 1);
}

}  // namespace
}  // namespace railhead
