#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/record_keys.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "harness/game_client.h"
#include "harness/road_to_match.h"
#include "harness/ui_driver.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using harness::GameCluster;

// --- What a client shows of its party
// -------------------------------------------------------------------------

bool InPartyOf(GameClient& player, const std::string& leaderId, int size) {
    return player.Do([&] {
        const MatchMaking& lobby = *MatchMaking::instance;
        return lobby.IsInPartyRoom() && lobby.partyLeaderUserId == leaderId &&
               Rooms().CurrentRoom().PlayerCount() == size;
    });
}

bool OutOfAnyParty(GameClient& player) {
    return player.Do([] {
        const MatchMaking& lobby = *MatchMaking::instance;
        return !lobby.inParty && lobby.partyLeaderUserId.empty() && !Rooms().InRoom() &&
               lobby.playButton->interactable;
    });
}

std::string RoomOf(GameClient& player) {
    return player.Do([] { return Rooms().InRoom() ? Rooms().CurrentRoom().Name() : std::string(); });
}

Team TeamOf(GameClient& player) {
    return player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
}

bool InMatchRoom(GameClient& player) {
    return player.Do([] { return MatchMaking::instance->IsInMatchRoom(); });
}

/// For failure messages.
std::string Describe(GameClient& player) {
    return player.Do([&] {
        const MatchMaking& lobby = *MatchMaking::instance;
        RoomsClient& rooms = Rooms();
        return fmt::format("{}: party {} party room {} match room {} leader {} room '{}' of {} lobby {}",
                           player.Name(), lobby.inParty, lobby.inPartyRoom, lobby.inMatchRoom,
                           lobby.partyLeaderUserId == player.PlayerId() ? "self" : lobby.partyLeaderUserId,
                           rooms.InRoom() ? rooms.CurrentRoom().Name() : "",
                           rooms.InRoom() ? rooms.CurrentRoom().PlayerCount() : 0, rooms.InLobby());
    });
}

bool HasInvitation(GameClient& player) {
    return player.Do([] { return !PhotonChatManager::instance->ActiveInvitationUIs.empty(); });
}

bool Playable(GameClient& player) {
    return player.Do([] { return MatchMaking::instance->playButton->interactable; });
}

// --- Making friends and a party through the real buttons
// ------------------------------------------------------

void OpenFriendsList(GameClient& player) {
    if (!player.Ui().IsVisible("FriendsList")) player.Ui().Press("FriendsListButton");
}

void CloseFriendsList(GameClient& player) {
    if (player.Ui().IsVisible("FriendsList")) player.Ui().Press("FriendsListButton");
}

/// `asker` adds `other` by name on its friends page and `other` accepts on its own.
void Befriend(GameCluster& game, GameClient& asker, GameClient& other) {
    OpenFriendsList(asker);
    asker.Ui().Fill("FriendsList/FriendName", other.Name());
    asker.Ui().Press("FriendsList/AddFriend");
    OpenFriendsList(other);
    ASSERT_TRUE(game.RunUntil([&] { return other.Ui().IsVisible("FriendsList/Friend/Accept"); }));
    other.Ui().Press("FriendsList/Friend/Accept");
    ASSERT_TRUE(game.RunUntil([&] {
        return asker.Ui().IsVisible("FriendsList/Online/Friend/Invite") &&
               other.Ui().IsVisible("FriendsList/Online/Friend/Invite");
    }));
    CloseFriendsList(asker);
    CloseFriendsList(other);
}

/// The leader's invite button on its only online friend's row, then the member's join button.
void InviteAndJoin(GameCluster& game, GameClient& leader, GameClient& member, int size) {
    OpenFriendsList(leader);
    leader.Ui().Press("FriendsList/Online/Friend/Invite");
    ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(member); }));
    OpenFriendsList(member);
    member.Ui().Press("FriendsList/Invitation/Join");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(member, leader.PlayerId(), size); }));
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(leader, leader.PlayerId(), size); }));
    CloseFriendsList(member);
    CloseFriendsList(leader);
}

/// One more member, invited by id where the leader's page would show several rows.
void AddMember(GameCluster& game, GameClient& leader, GameClient& member, int size) {
    leader.Do([&] { PhotonChatManager::instance->InviteFriend(member.PlayerId()); });
    ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(member); }));
    OpenFriendsList(member);
    member.Ui().Press("FriendsList/Invitation/Join");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(member, leader.PlayerId(), size); }));
    CloseFriendsList(member);
}

/// Drags the row of the player of that name from where it is onto the widget at `target`, by pointer alone.
void DragRow(GameClient& player, const std::string& name, std::string_view target) {
    const Vec2 from = player.Do([&] {
        const MatchMaking& lobby = *MatchMaking::instance;
        for (const Ref<Object>& column : {lobby.privateTeamA, lobby.privateTeamB}) {
            for (Object* child : column->Children()) {
                const Ref<PlayerUI> row = child->Get<PlayerUI>();
                if (row && child->IsActive() && row->PlayerName() == name)
                    return child->Get<ui::Widget>()->ScreenRect().Centre();
            }
        }
        ADD_FAILURE() << "no row of " << name << " in the editor";
        return Vec2{};
    });
    const Vec2 to = player.Ui().Find(target).ScreenRect().Centre();
    harness::UiDriver hand = player.Ui();
    hand.Down(from);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        hand.Move(from + (to - from) * (static_cast<float>(step) / kSteps));
    hand.Up(to);
}

void AwaitPlay(GameCluster& game, GameClient& player) {
    ASSERT_TRUE(game.RunUntil([&] { return Playable(player); })) << player.Name();
}

/// Play, and the voice question that it may raise.
void PressPlay(GameCluster& game, GameClient& player) {
    AwaitPlay(game, player);
    player.Ui().Press("PlayButton");
    if (player.Ui().IsVisible("PopUp/Confirm")) player.Ui().Press("PopUp/Confirm");
}

// --- The whole road of a party
// ---------------------------------------------------------------------------------

TEST(PartyRoad, TwoFriendsSearchTogetherPlayOnOneTeamWithBotsAndMeetAgainInTheirParty) {
    harness::RoadToMatch road({.seed = 11, .players = 2, .bots = 4});
    road.ToMenu();
    GameCluster& game = road.Game();
    GameClient& anna = *road.Players()[0];
    GameClient& ben = *road.Players()[1];
    ASSERT_NO_FATAL_FAILURE(Befriend(game, anna, ben));
    ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, anna, ben, 2));
    EXPECT_TRUE(anna.Ui().IsVisible("PartyPanel/LeavePartyButton"));
    EXPECT_TRUE(anna.Ui().IsVisible("EditorButton")) << "the leader may set up a private game";
    EXPECT_FALSE(ben.Ui().IsVisible("EditorButton"));

    ASSERT_NO_FATAL_FAILURE(PressPlay(game, anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(anna) && InMatchRoom(ben); }, 30s));
    EXPECT_EQ(RoomOf(anna), RoomOf(ben)) << "the member follows its leader";
    ASSERT_TRUE(road.AwaitFullRoom());
    EXPECT_NE(TeamOf(anna), Team::None);
    EXPECT_EQ(TeamOf(anna), TeamOf(ben)) << "a party plays on one side";

    ASSERT_TRUE(road.VoteAndAwaitMap());
    ASSERT_TRUE(road.AwaitSpawn());
    ASSERT_TRUE(road.PlayToEnd());
    ASSERT_TRUE(game.RunUntil(
        [&] { return InPartyOf(anna, anna.PlayerId(), 2) && InPartyOf(ben, anna.PlayerId(), 2); }, 60s));
    EXPECT_TRUE(anna.Do([] { return MatchMaking::instance->inParty; }));
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(PartyRoad, APartyJoinsTheRoomWhereTheOthersWaitWhenNobodyElseIsAbout) {
    // Six in all: a room of its own would leave the party and the others waiting for each other for ever.
    harness::RoadToMatch road({.seed = 12, .players = 3, .bots = 3});
    road.ToMenu();
    GameCluster& game = road.Game();
    GameClient& anna = *road.Players()[0];
    GameClient& ben = *road.Players()[1];
    GameClient& cora = *road.Players()[2];
    ASSERT_NO_FATAL_FAILURE(Befriend(game, anna, ben));
    ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, anna, ben, 2));
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, cora));
    ASSERT_TRUE(game.RunUntil(
        [&] { return cora.Do([] { return Rooms().InRoom() && Rooms().CurrentRoom().PlayerCount() == 4; }); },
        60s))
        << Describe(cora);

    ASSERT_NO_FATAL_FAILURE(PressPlay(game, anna));
    ASSERT_TRUE(road.AwaitFullRoom()) << Describe(anna) << "; " << Describe(cora);
    EXPECT_EQ(RoomOf(anna), RoomOf(cora));
    EXPECT_EQ(RoomOf(ben), RoomOf(cora));
    ASSERT_TRUE(road.VoteAndAwaitMap());
    EXPECT_EQ(TeamOf(anna), TeamOf(ben)) << "a party plays on one side";
    EXPECT_NE(TeamOf(anna), TeamOf(cora)) << "the side with room for both";
    EXPECT_TRUE(road.AwaitSpawn());
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(PartyRoad, AMemberWhoseLeaderDroppedOutDuringTheMatchIsFreeToPlayAfterIt) {
    harness::RoadToMatch road({.seed = 41, .players = 2, .bots = 4});
    road.ToMenu();
    GameCluster& game = road.Game();
    GameClient& anna = *road.Players()[0];
    GameClient& ben = *road.Players()[1];
    ASSERT_NO_FATAL_FAILURE(Befriend(game, anna, ben));
    ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, anna, ben, 2));
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, anna));
    ASSERT_TRUE(road.AwaitFullRoom());
    ASSERT_TRUE(road.VoteAndAwaitMap());
    ASSERT_TRUE(road.AwaitSpawn());
    // A minute in, Anna's line is cut for long enough that she drops out of the match and of her party.
    const auto cutAt = game.Now() + 60s;
    const auto mendAt = cutAt + 40s;
    (void)road.PlayToEnd(400s,
                         [&] { anna.Device().Line().cut = game.Now() >= cutAt && game.Now() < mendAt; });
    anna.Device().Line().cut = false;
    // Ben, back from the match, does not wait for a party room that Anna will never make again.
    ASSERT_TRUE(game.RunUntil([&] { return OutOfAnyParty(ben); }, 60s)) << Describe(ben);
    EXPECT_TRUE(game.RunUntil([&] { return Playable(anna); })) << Describe(anna);
}

TEST(PrivateGameRoad, OneAgainstTwoIsPlayedOutAndBooksNothingForTheClientThatStartedIt) {
    harness::RoadToMatch road({.seed = 13, .players = 3});
    road.ToMenu();
    GameCluster& game = road.Game();
    GameClient& anna = *road.Players()[0];
    GameClient& ben = *road.Players()[1];
    GameClient& cid = *road.Players()[2];
    ASSERT_NO_FATAL_FAILURE(Befriend(game, anna, ben));
    ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, anna, ben, 2));
    ASSERT_NO_FATAL_FAILURE(Befriend(game, anna, cid));
    ASSERT_NO_FATAL_FAILURE(AddMember(game, anna, cid, 3));
    const auto results = [&](GameClient& player) {
        std::map<std::string, std::int32_t> stored = game.Store().Statistics(player.PlayerId());
        return stored[statistics::kWins] + stored[statistics::kDefeats] + stored[statistics::kDraws];
    };
    const auto experience = [&](GameClient& player) {
        const std::map<std::string, std::string> records = game.Store().Records(player.PlayerId());
        return records.contains(records::kExperience) ? records.at(records::kExperience) : std::string();
    };
    const std::string annasExperience = experience(anna);

    // Blue, Red, Blue as dealt; Cid goes over to Red.
    anna.Ui().Press("EditorButton");
    ASSERT_TRUE(game.RunUntil([&] { return TeamOf(cid) == Team::Blue; }));
    DragRow(anna, cid.Name(), "TeamA");
    ASSERT_TRUE(game.RunUntil([&] { return TeamOf(cid) == Team::Red; }));
    anna.Ui().Press("PrivateMatchEditor/StartPrivateGame");
    ASSERT_TRUE(road.AwaitSpawn(60s));
    EXPECT_EQ(TeamOf(anna), Team::Blue);
    EXPECT_EQ(TeamOf(ben), Team::Red);
    EXPECT_EQ(TeamOf(cid), Team::Red);
    ASSERT_TRUE(road.PlayToEnd());
    game.Run(5s);

    EXPECT_EQ(results(anna), 0) << "the private game's starter books no result";
    EXPECT_EQ(experience(anna), annasExperience);
    EXPECT_EQ(results(ben), 1);
    EXPECT_EQ(results(cid), 1);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return InPartyOf(anna, anna.PlayerId(), 3) && InPartyOf(ben, anna.PlayerId(), 3) &&
                   InPartyOf(cid, anna.PlayerId(), 3);
        },
        60s))
        << Describe(anna) << "\n"
        << Describe(ben) << "\n"
        << Describe(cid);
}

// --- The party's search and what may break it
// ------------------------------------------------------------------

class Party : public testing::Test {
protected:
    ~Party() override { EXPECT_EQ(game.ErrorCount(), 0); }

    /// Anna leads, Ben follows.
    void SetUpPair() {
        anna = &game.AddPlayer({.name = "Anna"});
        ben = &game.AddPlayer({.name = "Ben"});
        ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, *ben));
        ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, *anna, *ben, 2));
    }

    /// Anna leads Ben and Cid, and all three are in the match room of her search.
    void SetUpThreeInMatchRoom() {
        ASSERT_NO_FATAL_FAILURE(SetUpPair());
        third = &game.AddPlayer({.name = "Cid"});
        ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, *third));
        ASSERT_NO_FATAL_FAILURE(AddMember(game, *anna, *third, 3));
        ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
        ASSERT_TRUE(game.RunUntil(
            [&] { return InMatchRoom(*anna) && InMatchRoom(*ben) && InMatchRoom(*third); }, 30s));
    }

    bool BothBackInParty() {
        return InPartyOf(*anna, anna->PlayerId(), 2) && InPartyOf(*ben, anna->PlayerId(), 2);
    }

    GameCluster game;
    GameClient* anna = nullptr;
    GameClient* ben = nullptr;
    GameClient* third = nullptr;
};

TEST_F(Party, NobodyIsStrandedWhenTheSearchIsBrokenOff) {
    enum class Step { WaitingForAnswers, MemberInLobby, InMatchRoom };
    enum class Who { LeaderCancels, LeaderDrops, MemberCancels, MemberDrops };
    struct Case {
        const char* name;
        Step step;
        Who who;
    };
    const Case cases[] = {
        {"the leader cancels while its members answer", Step::WaitingForAnswers, Who::LeaderCancels},
        {"the leader drops while its members answer", Step::WaitingForAnswers, Who::LeaderDrops},
        {"the member drops while its leader waits for its answer", Step::WaitingForAnswers, Who::MemberDrops},
        {"the leader cancels before its search has a room, its member in the lobby", Step::MemberInLobby,
         Who::LeaderCancels},
        {"the leader cancels in the match room", Step::InMatchRoom, Who::LeaderCancels},
        {"the leader drops in the match room", Step::InMatchRoom, Who::LeaderDrops},
        {"the member cancels in the match room", Step::InMatchRoom, Who::MemberCancels},
        {"the member drops in the match room", Step::InMatchRoom, Who::MemberDrops},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameCluster cluster;
        GameClient& leader = cluster.AddPlayer({.name = "Lea"});
        GameClient& member = cluster.AddPlayer({.name = "Max"});
        ASSERT_NO_FATAL_FAILURE(Befriend(cluster, leader, member));
        ASSERT_NO_FATAL_FAILURE(InviteAndJoin(cluster, leader, member, 2));
        if (test.step == Step::WaitingForAnswers) {
            // The member's answer is held up, so the leader is still waiting when it cancels.
            member.Device().Line().delay = 3s;
            ASSERT_NO_FATAL_FAILURE(PressPlay(cluster, leader));
            cluster.Run(0.5s);
            ASSERT_TRUE(leader.Do([] { return Rooms().InRoom() && MatchMaking::instance->IsInPartyRoom(); }));
        } else if (test.step == Step::MemberInLobby) {
            // The leader's line is slow: the member, gone ahead to the lobby to follow, hears the leader
            // break off its search before the search has found or made a room.
            ASSERT_NO_FATAL_FAILURE(PressPlay(cluster, leader));
            leader.Device().Line().delay = 2s;
            ASSERT_TRUE(cluster.RunUntil([&] { return member.Do([] { return Rooms().InLobby(); }); }, 30s));
        } else {
            ASSERT_NO_FATAL_FAILURE(PressPlay(cluster, leader));
            ASSERT_TRUE(cluster.RunUntil([&] { return InMatchRoom(leader) && InMatchRoom(member); }, 30s));
        }

        switch (test.who) {
            case Who::LeaderCancels: {
                leader.Ui().Press("LeaveMatchRoom");
                member.Device().Line().delay = {};
                leader.Device().Line().delay = {};
                // Once in the new party room, the member stays there. Seen by the leader: the member's
                // arrival and leaving again can fall in one of its frames.
                bool memberCame = false;
                bool memberWent = false;
                ASSERT_TRUE(cluster.RunUntil(
                    [&] {
                        const bool in = InPartyOf(leader, leader.PlayerId(), 2);
                        memberWent = memberWent || (memberCame && !in);
                        memberCame = memberCame || in;
                        return in && InPartyOf(member, leader.PlayerId(), 2);
                    },
                    30s))
                    << Describe(leader) << "\n"
                    << Describe(member);
                // (A leader that cancels from its party room makes that room anew, which all leave.)
                if (test.step == Step::MemberInLobby) {
                    EXPECT_FALSE(memberWent);
                }
                // Nothing left over pulls the leader out of its new party room.
                cluster.Run(5s);
                EXPECT_TRUE(InPartyOf(leader, leader.PlayerId(), 2));
                EXPECT_TRUE(Playable(leader));
                break;
            }
            case Who::LeaderDrops:
                leader.Device().Kill();
                // Out of the party, or leading what is left of it in the party room.
                ASSERT_TRUE(cluster.RunUntil(
                    [&] {
                        return OutOfAnyParty(member) ||
                               (InPartyOf(member, member.PlayerId(), 1) && Playable(member));
                    },
                    60s))
                    << Describe(member);
                break;
            case Who::MemberCancels: {
                // Only the leader breaks off the party's search: the member's leave button is off, and its
                // press changes nothing.
                const std::string room = RoomOf(leader);
                EXPECT_FALSE(member.Ui().Find<ui::Button>("LeaveMatchRoom").interactable);
                member.Ui().Press("LeaveMatchRoom");
                cluster.Run(10s);
                EXPECT_EQ(RoomOf(member), room);
                EXPECT_EQ(RoomOf(leader), room);
                break;
            }
            case Who::MemberDrops:
                member.Device().Kill();
                ASSERT_TRUE(cluster.RunUntil([&] { return InPartyOf(leader, leader.PlayerId(), 1); }, 60s));
                EXPECT_TRUE(leader.Do([] { return MatchMaking::instance->playButton->interactable; }));
                break;
        }
    }
}

TEST_F(Party, ALeaderWhoPlaysAloneBeforeItsMemberIsBackReleasesTheMember) {
    SetUpPair();
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s));
    // Ben's way back is slow, and Anna, alone in her new party room, plays at once.
    ben->Device().Line().delay = 1s;
    anna->Ui().Press("LeaveMatchRoom");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(*anna, anna->PlayerId(), 1) && Playable(*anna); }, 30s))
        << Describe(*anna);
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna); }, 30s)) << Describe(*anna);
    // Ben no longer waits for a party room that will not come back.
    ASSERT_TRUE(game.RunUntil([&] { return OutOfAnyParty(*ben); }, 30s)) << Describe(*ben);
    ben->Device().Line().delay = {};
    EXPECT_TRUE(game.RunUntil([&] { return Playable(*ben); })) << Describe(*ben);
}

TEST_F(Party, ALeaderWhoPlaysOnWithPartOfItsPartyReleasesTheMemberStillOnItsWay) {
    ASSERT_NO_FATAL_FAILURE(SetUpThreeInMatchRoom());
    GameClient& cid = *third;
    // Cid's way back is slow, and Anna plays again as soon as Ben is back.
    cid.Device().Line().delay = 1s;
    anna->Ui().Press("LeaveMatchRoom");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(*anna, anna->PlayerId(), 2) && Playable(*anna); }, 30s))
        << Describe(*anna);
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s))
        << Describe(*anna);
    // Cid is not left behind alone in a party room that its leader has left.
    ASSERT_TRUE(game.RunUntil([&] { return OutOfAnyParty(cid); }, 30s)) << Describe(cid);
    cid.Device().Line().delay = {};
    EXPECT_TRUE(game.RunUntil([&] { return Playable(cid); })) << Describe(cid);
}

// The release reaches the member after it has asked to join the party room and before the answer is back.
TEST_F(Party, AMemberReleasedWhileItJoinsThePartyRoomLeavesThatRoomOnArrival) {
    ASSERT_NO_FATAL_FAILURE(SetUpThreeInMatchRoom());
    GameClient& cid = *third;
    cid.Device().Line().delay = 1s;
    anna->Ui().Press("LeaveMatchRoom");
    bool cidWasInLobby = false;
    const auto cidJoining = [&] {
        return cid.Do([&] {
            RoomsClient& rooms = Rooms();
            cidWasInLobby = cidWasInLobby || rooms.InLobby();
            return cidWasInLobby && rooms.IsConnected() && !rooms.InLobby() && !rooms.InRoom();
        });
    };
    ASSERT_TRUE(game.RunUntil(
        [&] { return cidJoining() && InPartyOf(*anna, anna->PlayerId(), 2) && Playable(*anna); }, 30s))
        << Describe(*anna) << "\n"
        << Describe(cid);
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s))
        << Describe(*anna);
    ASSERT_TRUE(game.RunUntil([&] { return OutOfAnyParty(cid); }, 30s)) << Describe(cid);
    cid.Device().Line().delay = {};
    game.Run(5s);
    EXPECT_TRUE(OutOfAnyParty(cid)) << Describe(cid);
    EXPECT_TRUE(Playable(cid)) << Describe(cid);
}

// The leader's word to come back can come after the member has already left the match room, as when it is
// sent again: the member, in the lobby, has nothing left to break off and still joins the new party room.
TEST_F(Party, ALateWordToComeBackDoesNotSendTheMemberOutOfThePartyRoom) {
    SetUpPair();
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s));
    // Anna's new party room is slow to come, so Ben waits for it in the lobby.
    anna->Device().Line().delay = 1s;
    anna->Ui().Press("LeaveMatchRoom");
    ASSERT_TRUE(game.RunUntil([&] { return ben->Do([] { return Rooms().InLobby(); }); }, 30s));
    anna->Device().Line().delay = {};
    anna->Do([&] { PhotonChatManager::instance->SendLeave(ben->PlayerId()); });
    bool benCame = false;
    bool benWent = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Seen by Anna: Ben's arrival and leaving again can fall in one of his frames.
            const bool in = InPartyOf(*anna, anna->PlayerId(), 2);
            benWent = benWent || (benCame && !in);
            benCame = benCame || in;
            return BothBackInParty();
        },
        30s))
        << Describe(*anna) << "\n"
        << Describe(*ben);
    EXPECT_FALSE(benWent);
    game.Run(5s);
    EXPECT_TRUE(BothBackInParty()) << Describe(*ben);
}

// A member following the search misses its leader's word to come back, being off the chat when it was sent:
// the leader's party room is no match room to follow it into, and the member goes back to it by itself.
TEST_F(Party, AMemberWhoMissedTheWordToComeBackReturnsToThePartyRoom) {
    SetUpPair();
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    anna->Device().Line().delay = 2s;
    ASSERT_TRUE(game.RunUntil([&] { return ben->Do([] { return Rooms().InLobby(); }); }, 30s));
    ben->Do([] { PhotonChatManager::instance->Disconnect(); });
    anna->Ui().Press("LeaveMatchRoom");
    anna->Device().Line().delay = {};
    game.Run(3s);
    ben->Do([] { PhotonChatManager::instance->Connect(); });
    bool benInAMatchRoom = false;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            benInAMatchRoom = benInAMatchRoom || InMatchRoom(*ben);
            return BothBackInParty();
        },
        30s))
        << Describe(*anna) << "\n"
        << Describe(*ben);
    EXPECT_FALSE(benInAMatchRoom);
}

TEST_F(Party, AnInvitationAnsweredBeforeItsPartyRoomIsThereStillJoinsIt) {
    anna = &game.AddPlayer({.name = "Anna"});
    ben = &game.AddPlayer({.name = "Ben"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, *ben));
    // Ben's join reaches the service before Anna's room does, as when her request is lost and sent again.
    const std::string room = anna->PlayerId();
    ben->Do([&] { MatchMaking::instance->JoinParty(room); });
    game.Run(1.5s);
    anna->Do([&] { MatchMaking::instance->CreateParty(room); });
    ASSERT_TRUE(game.RunUntil([&] { return BothBackInParty(); }, 20s)) << Describe(*anna) << "\n"
                                                                       << Describe(*ben);
    EXPECT_EQ(ben->Toast(), "");
}

TEST_F(Party, AFriendOutsideThePartyGoingOfflineLeavesTheSearchAlone) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, cid));
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s));
    const std::string room = RoomOf(*anna);

    cid.Device().Kill();
    game.Run(20s);
    EXPECT_EQ(RoomOf(*anna), room);
    EXPECT_EQ(RoomOf(*ben), room);
}

TEST_F(Party, AMemberComingFromPracticeTakesThePartysMapAndVote) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    // As a finished practice leaves them.
    ben->Do([] {
        MatchMaking::instance->map = MatchMaking::Maps::WesternTraining;
        MatchMaking::instance->leaveMatch = true;
    });
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s));
    EXPECT_EQ(ben->Do([] { return MatchMaking::instance->map; }), MatchMaking::Maps::Western);
    EXPECT_FALSE(ben->Do([] { return MatchMaking::instance->leaveMatch; }));
}

TEST_F(Party, AMemberTurnedAwayByItsLeadersRoomGivesUpOnce) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    // A room with no place left for the member.
    anna->Do([] { MatchMaking::instance->maxMatchPlayersPerRoom = 1; });
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return OutOfAnyParty(*ben); }, 30s)) << Describe(*ben);
    EXPECT_FALSE(ben->Toast().empty());
    game.Run(5s);
    EXPECT_TRUE(OutOfAnyParty(*ben)) << "no further tries";
}

TEST_F(Party, APartyRoomThatCannotBeMadeEndsTheAttemptWithAToast) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& ben = game.AddPlayer({.name = "Ben"});
    ASSERT_NO_FATAL_FAILURE(AwaitPlay(game, anna));
    ASSERT_NO_FATAL_FAILURE(AwaitPlay(game, ben));
    ben.Do([] { MatchMaking::instance->CreateParty("taken"); });
    ASSERT_TRUE(game.RunUntil([&] { return ben.Do([] { return MatchMaking::instance->IsInPartyRoom(); }); }));
    anna.Do([] { MatchMaking::instance->CreateParty("taken"); });
    ASSERT_TRUE(game.RunUntil([&] { return anna.Toast() == "failed to join party"; }));
    EXPECT_TRUE(game.RunUntil([&] { return OutOfAnyParty(anna); }));
}

// What the party's search and its failures say is in each player's own language.
TEST_F(Party, ItsTextsAreInEachPlayersLanguage) {
    anna = &game.AddPlayer({.name = "Anna", .language = "value-fr-FR.json"});
    ben = &game.AddPlayer({.name = "Ben"});
    GameClient& cid = game.AddPlayer({.name = "Cid", .language = "value-fr-FR.json"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, *ben));
    ASSERT_NO_FATAL_FAILURE(InviteAndJoin(game, *anna, *ben, 2));

    // A party room of a name that is taken.
    ASSERT_NO_FATAL_FAILURE(AwaitPlay(game, cid));
    const std::string taken = RoomOf(*anna);
    cid.Do([&] { MatchMaking::instance->CreateParty(taken); });
    EXPECT_TRUE(game.RunUntil([&] { return cid.Toast() == "Impossible de rejoindre le groupe"; }));

    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    const auto says = [](GameClient& player, const char* text) {
        return player.Do([&] { return MatchMaking::instance->searchingText->GetText() == text; });
    };
    EXPECT_TRUE(
        game.RunUntil([&] { return says(*anna, "Recherche lancée") && says(*ben, "Search started"); }));
}

TEST_F(Party, TheLeaderHandsOverAndTheNewLeadersPartyFindsItsWayBack) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, cid));
    ASSERT_NO_FATAL_FAILURE(AddMember(game, *anna, cid, 3));

    // Ben's row on Anna's screen offers the crown; Cid is no friend of Ben's.
    anna->Ui().Press("PartyPanel/Rows/PlayerUI/Transfer");
    anna->Ui().Press("PopUp/Confirm");
    const auto annasLeader = [&] {
        return anna->Do([] { return MatchMaking::instance->partyLeaderUserId; });
    };
    ASSERT_TRUE(game.RunUntil([&] { return annasLeader() != anna->PlayerId(); }));
    const std::string newLeader = annasLeader();
    GameClient& leader = newLeader == ben->PlayerId() ? *ben : cid;
    GameClient& stranger = newLeader == ben->PlayerId() ? cid : *ben;
    ASSERT_TRUE(game.RunUntil([&] {
        return InPartyOf(*anna, newLeader, 3) && InPartyOf(stranger, newLeader, 3) &&
               InPartyOf(leader, newLeader, 3);
    }));
    EXPECT_TRUE(leader.Do([] { return MatchMaking::instance->IsPartyLeader(); }));

    // The new leader's search is called off; the member who is no friend of it still finds its new room.
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, leader));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(leader); }, 30s));
    leader.Ui().Press("LeaveMatchRoom");
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return InPartyOf(leader, newLeader, 3) && InPartyOf(*anna, newLeader, 3) &&
                   InPartyOf(stranger, newLeader, 3);
        },
        60s))
        << Describe(leader) << "\n"
        << Describe(*anna) << "\n"
        << Describe(stranger);
}

// --- The private game
// ------------------------------------------------------------------------------------------

class PrivateGame : public Party {
protected:
    bool PrivateGameOn(GameClient& player) {
        return player.Do([] { return !MatchMaking::instance->IsValidGameType(); });
    }
};

TEST_F(PrivateGame, TheLeaderDragsTheTeamsAndOnlyItsOwnGameGoesUncounted) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, cid));
    ASSERT_NO_FATAL_FAILURE(AddMember(game, *anna, cid, 3));
    const auto team = [&](GameClient& of) {
        return anna->Do([&] {
            for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().Players())
                if (player->UserId() == of.PlayerId()) return player->GetTeam();
            return Team::None;
        });
    };

    // Opening the editor deals the teams out in the room's order.
    anna->Ui().Press("EditorButton");
    ASSERT_TRUE(anna->Ui().IsVisible("PrivateMatchEditor"));
    ASSERT_TRUE(game.RunUntil([&] { return team(cid) != Team::None; }));
    EXPECT_EQ(team(*anna), Team::Blue);
    EXPECT_EQ(team(*ben), Team::Red);
    EXPECT_EQ(team(cid), Team::Blue);
    EXPECT_THAT(anna->Ui().Read("PrivateMatchEditor/TeamA"), testing::HasSubstr("Ben"));

    // A member cannot drag; the leader drags Cid to Red, and a drop on one's own side changes nothing.
    ben->Do([] { MatchMaking::instance->TogglePrivateEditor(true); });
    game.Run(0.5s);
    EXPECT_EQ(team(cid), Team::Blue) << "only the master client's editor works";
    ben->Do([] { MatchMaking::instance->TogglePrivateEditor(false); });
    DragRow(*anna, "Cid", "TeamA");
    ASSERT_TRUE(game.RunUntil([&] { return team(cid) == Team::Red; }));
    EXPECT_THAT(anna->Ui().Read("PrivateMatchEditor/TeamA"), testing::HasSubstr("Cid"));
    DragRow(*anna, "Anna", "TeamB");
    game.Run(0.5s);
    EXPECT_EQ(team(*anna), Team::Blue);
    EXPECT_THAT(anna->Ui().Read("PrivateMatchEditor/TeamB"), testing::HasSubstr("Anna"));

    // Arming comes with the map button; a bare choice is not taken.
    anna->Do([] { MatchMaking::instance->MapSelection(1); });
    EXPECT_EQ(anna->Do([] { return MatchMaking::instance->mapSelection; }), "Westland");
    anna->Ui().Press("PrivateMatchEditor/Map2");
    const std::string chosen = anna->Do([] { return MatchMaking::instance->mapSelection; });
    EXPECT_NE(chosen, "Westland");

    // One against two is allowed; only the leader's client holds the game as private.
    anna->Ui().Press("PrivateMatchEditor/StartPrivateGame");
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return anna->SceneName() == chosen && ben->SceneName() == chosen && cid.SceneName() == chosen;
        },
        30s));
    EXPECT_TRUE(PrivateGameOn(*anna));
    EXPECT_FALSE(PrivateGameOn(*ben));
    EXPECT_FALSE(PrivateGameOn(cid));
    EXPECT_EQ(TeamOf(*anna), Team::Blue);
    EXPECT_EQ(TeamOf(*ben), Team::Red);
    EXPECT_EQ(TeamOf(cid), Team::Red);
}

TEST_F(PrivateGame, TheLeadersCancelOfTheCountdownKeepsThePartyAndItsNextPlaySearches) {
    ASSERT_NO_FATAL_FAILURE(SetUpPair());
    anna->Ui().Press("EditorButton");
    anna->Ui().Press("PrivateMatchEditor/StartPrivateGame");
    ASSERT_TRUE(game.RunUntil([&] { return ben->Ui().IsVisible("SearchDialog"); }));
    anna->Ui().Press("LeaveMatchRoom");
    ASSERT_TRUE(game.RunUntil([&] { return !ben->Ui().IsVisible("SearchDialog"); }));
    EXPECT_TRUE(BothBackInParty()) << "the countdown stopped; nobody left";
    EXPECT_FALSE(PrivateGameOn(*anna));

    anna->Ui().Press("PrivateMatchEditor/Close");
    ASSERT_NO_FATAL_FAILURE(PressPlay(game, *anna));
    ASSERT_TRUE(game.RunUntil([&] { return InMatchRoom(*anna) && InMatchRoom(*ben); }, 30s))
        << "Play searches instead of returning to the party";
}

TEST_F(PrivateGame, AloneOrWithAPlayerWithoutATeamItDoesNotStart) {
    anna = &game.AddPlayer({.name = "Anna"});
    ben = &game.AddPlayer({.name = "Ben"});
    ASSERT_NO_FATAL_FAILURE(Befriend(game, *anna, *ben));
    OpenFriendsList(*anna);
    anna->Ui().Press("FriendsList/Online/Friend/Invite");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(*anna, anna->PlayerId(), 1) && HasInvitation(*ben); }));
    CloseFriendsList(*anna);
    anna->Ui().Press("EditorButton");
    anna->Ui().Press("PrivateMatchEditor/StartPrivateGame");
    EXPECT_EQ(anna->Do([] { return PopUpManager::instance->heading->GetText(); }), "Need more players");
    anna->Ui().Press("PopUp/Confirm");

    // Ben arrives after the teams were dealt.
    OpenFriendsList(*ben);
    ben->Ui().Press("FriendsList/Invitation/Join");
    ASSERT_TRUE(game.RunUntil([&] { return BothBackInParty(); }));
    anna->Ui().Press("PrivateMatchEditor/StartPrivateGame");
    EXPECT_EQ(anna->Toast(), "Players need to be assigned to a team before private game can begin");
    EXPECT_FALSE(anna->Do([] { return MatchMaking::instance->timer->started; }));
}

}  // namespace
}  // namespace railhead
