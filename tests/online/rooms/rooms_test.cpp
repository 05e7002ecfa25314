/*
 * Plays guests through the life of a room: entering and being refused, leaving, masters,
 * properties, teams, events, lost connections and offline play. Each guest notes its callbacks as
 * short strings in `heard`; News hands them over and starts a new list, so consecutive checks see
 * only what came in between. Actions return before the service has answered, so a test uses
 * Settle, Await or Run to let the answers in. RoomRules tests run on every transport of the shared
 * fixture, while RoomsClient tests use a venue of their own, often with cut, slow or lossy lines.
 */
#include "online/rooms/venue.h"

namespace railhead::test {
namespace {

using protocol::rooms::Refusal;
using testing::ElementsAre;
using testing::IsEmpty;

// The 30 s decide whether a player who leaves becomes "inactive" or "gone", and the three places
// allow for the master tests' three players.
const RoomOptions kSaloon{.name = "saloon", .maxPlayers = 3, .publishUserIds = true, .playerTtlMs = 30'000};

// Takes its wording from Describe, so a reworded refusal does not break the tests that use this.
// One case below spells out "Game full" and so pins that text.
std::string Failure(std::string_view what, Refusal reason) {
    return fmt::format("{} failed: {}", what, Describe(reason));
}

std::string Disconnected(DisconnectCause cause) {
    return fmt::format("disconnected: {}", Describe(cause));
}

class RoomRules : public OnBothTransports {
protected:
    Venue venue{{.transport = GetParam()}};
};
INSTANTIATE_TEST_SUITE_P(, RoomRules, OnBothTransports::Transports(), OnBothTransports::Name);

TEST_P(RoomRules, AVisitFromConnectingToDisconnecting) {
    Guest& ann = venue.AddGuest();
    // Zero stands for a time not yet known; it is positive once the client has connected.
    EXPECT_EQ(ann->ServerTime(), 0);
    ann->Connect();
    venue.Await(ann, "connected");
    EXPECT_GT(ann->ServerTime(), 0);
    EXPECT_EQ(ann->Region(), "eu");

    ann->JoinLobby();
    venue.Await(ann, "1 online");
    EXPECT_TRUE(ann->InLobby());
    ann->CreateRoom();
    // The lobby is left as soon as the request is made, before the service has answered.
    EXPECT_FALSE(ann->InLobby());
    venue.Await(ann, "joined");
    EXPECT_NE(ann.room().Name(), "");
    EXPECT_EQ(ann.self().Actor(), 1);
    EXPECT_TRUE(ann->IsMaster());

    // Throws away what was heard so far, so that the next check sees only the leaving.
    ann.News();
    ann->LeaveRoom();
    venue.Settle();
    EXPECT_THAT(ann.News(), ElementsAre("left", "connected"));

    venue.Enter(ann, kSaloon);
    ann->Disconnect();
    // Disconnect does not call back from within itself. Its callbacks come with the next step, so
    // a caller can finish its own work first.
    EXPECT_THAT(ann.heard, IsEmpty());
    venue.cluster.Step();
    EXPECT_THAT(ann.News(), ElementsAre("left", Disconnected(DisconnectCause::ByClient)));
    venue.Await([&] { return venue.cluster.GetHost().Rooms().RoomCount() == 0; });
}

// Each attempt is made from a guest that may make it at all, so the refusal has just the one cause
// that is being tested.
TEST_P(RoomRules, EveryRefusedEntryGetsItsCallback) {
    venue.ArriveIn({.name = "full", .maxPlayers = 1});
    Guest& inside = venue.ArriveIn({.name = "closed", .open = false});
    Guest& late = venue.Arrive();
    // The attempts are functions, so they run one by one in the loop below, each settled before
    // the next. "full" holds one player and has one. Rejoining it fails differently, because late
    // never had a place there. Creating it in another lobby fails as well, so a name is taken
    // across lobbies.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { late->JoinRoom("full"); }, "join failed: Game full"},
        {[&] { late->JoinRoom("closed"); }, Failure("join", Refusal::Closed)},
        {[&] { late->JoinRoom("nowhere"); }, Failure("join", Refusal::NoSuchRoom)},
        {[&] { late->RejoinRoom("full"); }, Failure("join", Refusal::NoPlaceKept)},
        {[&] { late->CreateRoom({.name = "full", .lobby = "other"}); },
         Failure("create", Refusal::NameTaken)},
        {[&] { late->CreateRoom({.maxPlayers = 999}); }, Failure("create", Refusal::InvalidOptions)},
        {[&] { late->JoinRandomRoom({}); }, Failure("search", Refusal::NothingFits)},
        {[&] { late->JoinRandomRoom({.filter = "1=1 OR name; --"}); },
         Failure("search", Refusal::InvalidFilter)},
    };
    for (const auto& [attempt, answer] : cases) {
        attempt();
        venue.Settle();
        EXPECT_THAT(late.News(), ElementsAre(answer));
    }

    // A refused request must not cost the guest the room it is in.
    inside->JoinRoom("full");
    venue.Await(inside, Failure("join", Refusal::AlreadyInRoom));
    EXPECT_EQ(inside.room().Name(), "closed");
    Guest& unconnected = venue.AddGuest();
    unconnected->CreateRoom();
    venue.Await(unconnected, Failure("create", Refusal::NotReady));
}

TEST_P(RoomRules, TheMasterIsAppointedByAnyoneAndSucceededByTheLowestActiveActor) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    Guest& cy = venue.ArriveIn(kSaloon);
    // Actor 3 is the last, so the next player wraps round to actor 1.
    EXPECT_EQ(cy.room().NextPlayer(cy.self())->Actor(), 1);

    // Bob is not the master himself and may still appoint cy.
    bob.room().SetMaster(*bob.room().FindPlayer(3));
    venue.Settle();
    EXPECT_TRUE(cy->IsMaster());
    ann->LeaveRoom();
    venue.Settle();
    // With false the place is given up at once, so the others hear "gone" and not "inactive". The
    // master passes to bob, actor 2: ann has the lower number but is inactive.
    cy->LeaveRoom(false);
    venue.Settle();
    EXPECT_THAT(bob.News(), ElementsAre("master 3", "1 inactive", "master 2", "3 gone"));
    // Ann's kept place still counts as a player, but she is no candidate for the next one, so bob
    // has nobody after him.
    EXPECT_EQ(bob.room().PlayerCount(), 2);
    EXPECT_FALSE(bob.room().NextPlayer(bob.self()));

    // Cy comes back as 4: the number of a player who is gone is not given out again.
    EXPECT_EQ(venue.Enter(cy, kSaloon).self().Actor(), 4);
    bob.room().SetPlayerTtl(1);
    venue.Await(cy, "1 gone");
}

TEST_P(RoomRules, WritersReadTheirOwnWritesAndAllEndOnTheServicesOrder) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    const auto votes = [](Guest& guest) { return guest.room().Property<int>("votes").value_or(0); };

    ann.room().SetProperty("votes", votes(ann) + 1);
    ann->Flush();
    // Reads the 1 that was written above and not yet confirmed, and so writes 2. If a writer saw
    // only confirmed values, both writes would say 1 and a vote would be lost.
    ann.room().SetProperty("votes", votes(ann) + 1);
    // A value can be read at once, but the callback waits for the service.
    EXPECT_THAT(ann.heard, IsEmpty());
    venue.Await([&] {
        // Checked on every round of waiting: the echo of votes=1 arrives while votes=2 is under
        // way and must not set the value back.
        EXPECT_EQ(votes(ann), 2);
        return ann.HasHeard("room votes=2");
    });

    ann.room().SetProperty("map", "canyon");
    bob.room().SetProperty("map", "mine");
    bob.room().SetProperty("votes", nullptr);
    venue.Settle();
    // Two votes, two maps and one removal. Both clients end on the same map, whichever write the
    // service took first.
    EXPECT_EQ(ann.heard.size(), 5u);
    EXPECT_EQ(ann.heard, bob.heard);
    EXPECT_EQ(ann.room().Properties(), bob.room().Properties());
    EXPECT_FALSE(ann.room().HasProperty("votes"));
}

TEST_P(RoomRules, OfTwoWritesThatExpectTheSameOnlyOneApplies) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    // The second map holds the values expected beforehand; null means that the key must not exist
    // yet.
    ann.room().SetProperties({{"winner", "Blue"}}, {{"winner", nullptr}});
    // Unlike a plain write, a conditional one does not show locally until the service has accepted
    // it.
    EXPECT_FALSE(ann.room().HasProperty("winner"));
    ann->Flush();
    venue.Await([&] { return ann.room().HasProperty("winner"); });

    // Expects the same absence, but Blue is there by now. Bob is told of the refusal and keeps
    // Blue.
    bob.room().SetProperties({{"winner", "Red"}}, {{"winner", nullptr}});
    venue.Settle();
    EXPECT_THAT(bob.News(), ElementsAre("room winner=Blue", "refused winner=Red"));
    EXPECT_EQ(bob.room().Property<std::string>("winner"), "Blue");
}

TEST_P(RoomRules, AProfileTravelsIntoEveryRoomWheneverItWasSet) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.AddGuest();
    // The profile is set in three stages: before connecting, while joining and inside the room.
    // All of them must add up, with "stale" removed again by the null.
    bob.self().SetProperties({{"rank", 7}, {"stale", true}});
    venue.Connect(bob);
    bob->JoinRoom("saloon");
    bob->SetNickname("Bob");
    bob.self().SetProperties({{"wins", 3}, {"stale", nullptr}});
    venue.Await(bob, "joined");
    bob.self().SetProperty("kills", std::uint8_t{2});
    venue.Settle();

    // The kills stay a std::uint8_t, so a property keeps its type on the way and not only its
    // value.
    const PropertyMap expected{{"rank", 7}, {"wins", 3}, {"kills", std::uint8_t{2}}};
    const Ref<RoomPlayer> seen = ann.room().FindUser(bob.self().UserId());
    EXPECT_EQ(seen->Nickname(), "Bob");
    EXPECT_EQ(seen->Properties(), expected);

    bob->LeaveRoom(false);
    venue.Settle();
    venue.Enter(bob, {.name = "private"});
    ann->LeaveRoom();
    venue.Settle();
    venue.Enter(ann, {.name = "private"});
    EXPECT_EQ(ann.room().FindPlayer(1)->Properties(), expected);
    // This room does not publish user ids, so ann sees bob's whole profile but an empty id.
    EXPECT_EQ(ann.room().FindPlayer(1)->UserId(), "");
}

// The changes are all made before anything is delivered, so an event that counted the final teams
// would report wrong numbers.
TEST_P(RoomRules, TeamEventsCountMembersAsOfEachChange) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    ann.self().SetTeam(Team::Blue);
    // A player can set the team of another; bob is actor 2.
    ann.room().FindPlayer(2)->SetTeam(Team::Blue);
    ann.self().SetTeam(Team::Red);
    ann.self().SetTeam(Team::None);
    venue.Settle();
    // Blue goes 1, 2, 1 and Red goes 1, 0: each event gives the team's size just after its own
    // change.
    EXPECT_THAT(ann.heard, ElementsAre("1 joined Blue of 1", "2 joined Blue of 2", "1 left Blue of 1",
                                       "1 joined Red of 1", "1 left Red of 0"));
    EXPECT_EQ(bob.heard, ann.heard);
    EXPECT_EQ(bob.self().GetTeam(), Team::Blue);
}

TEST_P(RoomRules, EventsReachTheOthersAndAreNotReplayed) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    Guest& late = venue.Arrive();
    bob->RaiseEvent(5, 42);
    venue.Settle();
    // Bob raised the event and hears nothing of it himself. Late joins afterwards and is not told
    // of it either.
    EXPECT_THAT(ann.News(), ElementsAre("event 5 42 from 2"));
    EXPECT_THAT(bob.News(), IsEmpty());
    late->JoinRoom("saloon");
    venue.Settle();
    EXPECT_THAT(late.News(), ElementsAre("joined"));
}

TEST_P(RoomRules, FriendsAreFoundOnlyInRoomsWhereTheyAreActive) {
    venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    Guest& seeker = venue.Arrive();
    // Settles first, so that the service knows of bob's latest move, then asks for bob and for a
    // user who never connects. The answers keep the order of the question, so index 0 is bob.
    const auto find = [&] {
        venue.Settle();
        seeker->FindFriends({bob.self().UserId(), "stranger"});
        venue.Await([&] { return seeker.friends.size() == 2; });
        EXPECT_FALSE(seeker.friends[1].online);
        return std::pair(seeker.friends[0].online, seeker.friends[0].room);
    };
    EXPECT_THAT(find(), testing::Pair(true, "saloon"));
    bob->LeaveRoom();
    // Bob's place is still kept for 30 s, but he is not active there, so he is online in no room.
    EXPECT_THAT(find(), testing::Pair(true, ""));
    EXPECT_THAT(venue.cluster.GetHost().Rooms().RoomMates(bob.self().UserId()), IsEmpty());
    bob->Disconnect();
    EXPECT_THAT(find(), testing::Pair(false, ""));
}

TEST_P(RoomRules, ANewerConnectionOfAUserTakesOverTheOldersPlace) {
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    Guest& bobAgain = venue.AddGuest();
    // The same credentials make this connection the same user, which is what sets it against the
    // older one.
    bobAgain->settings.credentials = bob->settings.credentials;
    venue.Connect(bobAgain)->RejoinRoom("saloon");
    venue.Await(bob, Disconnected(DisconnectCause::Replaced));
    venue.Settle();
    EXPECT_EQ(bobAgain.self().Actor(), 2);
    // The older connection's end frees actor 2, and the newer one then enters under the same
    // number.
    EXPECT_THAT(ann.News(), ElementsAre("2 inactive", "2 entered"));
}

TEST(RoomsClient, APlaceIsKeptForItsTimeToLiveAndNoLonger) {
    Venue venue;
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    // Nothing is said on a cut line, so the service finds out only by its timeout, within the 12 s
    // allowed here. The 30 s of the place start from there: at 29 s it still counts, and within 2
    // s more it is gone.
    bob.client.Line().cut = true;
    venue.Await(ann, "2 inactive", 12s);
    venue.cluster.Run(29s);
    EXPECT_THAT(bob.News(), ElementsAre("left", Disconnected(DisconnectCause::TimedOut)));
    EXPECT_EQ(ann.room().PlayerCount(), 2);
    venue.Await(ann, "2 gone", 2s);

    bob.client.Line().cut = false;
    venue.Connect(bob)->RejoinRoom("saloon");
    venue.Await(bob, Failure("join", Refusal::NoPlaceKept));
}

TEST(RoomsClient, AnEmptyRoomLastsForItsTimeToLive) {
    Venue venue;
    Guest& ann = venue.ArriveIn({.name = "attic", .playerTtlMs = 30'000, .emptyRoomTtlMs = 5000});
    ann->LeaveRoom();
    // One second short of the 5 s, so the room is still there to rejoin. After 6 s it is gone,
    // although ann's own place would have lasted 30 s: an empty room does not wait for the places
    // kept in it.
    venue.cluster.Run(4s);
    ann->RejoinRoom("attic");
    venue.Await(ann, "joined");
    EXPECT_TRUE(ann->IsMaster());
    ann->LeaveRoom();
    venue.cluster.Run(6s);
    EXPECT_EQ(venue.cluster.GetHost().Rooms().RoomCount(), 0u);
}

TEST(RoomsClient, OversizedPropertiesAreRefusedAndRolledBack) {
    Venue venue;
    Guest& ann = venue.ArriveIn(kSaloon);
    Guest& bob = venue.ArriveIn(kSaloon);
    // Two thirds of the limit: one such value fits, two make four thirds and do not.
    const std::string large(protocol::rooms::kMaxPropertyBytes * 2 / 3, 'x');
    // Too large by itself, so the client refuses it without asking.
    EXPECT_FALSE(ann.client.Do([&] { return ann.room().SetProperty("a", large + large); }));
    EXPECT_TRUE(ann.room().SetProperty("a", large));
    // Each client knows only its own write and finds that it fits. The service sees both, accepts
    // one, and the other writer must take its value back, so both end with a single property.
    EXPECT_TRUE(bob.room().SetProperty("b", large));
    venue.Settle();
    EXPECT_EQ(ann.room().Properties().size(), 1u);
    EXPECT_EQ(ann.room().Properties(), bob.room().Properties());
}

TEST(RoomsClient, ClientsOnDifferentLinesAgreeOnTheTime) {
    Venue venue;
    Guest& near = venue.Arrive();
    Guest& far = venue.AddGuest();
    // A quarter of a second each way makes a round trip of about 500 ms, jitter aside. A clock
    // that ignored the way back would be far outside the 0.04 s allowed below.
    far.client.Line() = {.delay = 250ms, .jitter = 50ms, .loss = 0.2};
    venue.Connect(far);
    venue.cluster.Run(20s);
    EXPECT_NEAR(near->ServerTime(), protocol::ToSeconds(venue.cluster.Now()), 0.02);
    EXPECT_NEAR(far->ServerTime(), near->ServerTime(), 0.04);
    EXPECT_GT(far->RoundTripMs(), 400);
}

TEST(RoomsClient, SimulatedLagDelaysBothWaysAndKeepsTheOrder) {
    Venue venue;
    Guest& ann = venue.ArriveIn(kSaloon);
    ann->settings.lagSimulation = {.enabled = true, .lagMs = 300, .jitterMs = 100, .lossPercent = 50};
    for (const int count : {1, 2, 3}) ann.room().SetProperty("n", count);
    // A write needs at least 200 ms out and 200 ms back, so nothing can be heard at 390 ms. At
    // most 400 ms each way make 800 ms, so all three have arrived by 990 ms, in order and in spite
    // of the simulated loss.
    venue.cluster.Run(390ms);
    EXPECT_THAT(ann.heard, IsEmpty());
    venue.cluster.Run(600ms);
    EXPECT_THAT(ann.heard, ElementsAre("room n=1", "room n=2", "room n=3"));
}

TEST(RoomsClient, OfflineModeIsARoomForOneWithoutAServer) {
    Venue venue;
    Guest& ann = venue.ArriveIn(kSaloon);
    // With the host gone, whatever happens from here until its restart must come from the client
    // alone.
    venue.cluster.KillHost();
    ann->SetOfflineMode(true);
    ann->CreateRoom({.maxPlayers = 1});
    venue.Await(ann, "joined");
    EXPECT_THAT(ann.News(),
                ElementsAre("left", Disconnected(DisconnectCause::ByClient), "connected", "joined"));
    EXPECT_TRUE(ann->IsMaster());

    const double start = ann->ServerTime();
    ann.room().SetProperty("round", 1);
    // Expects round 2 where it is 1, so it is refused. Conditional writes follow the same rule
    // offline as they do online.
    ann.room().SetProperties({{"round", 3}}, {{"round", 2}});
    ann.self().SetTeam(Team::Blue);
    venue.cluster.Run(60s);
    EXPECT_THAT(ann.News(), ElementsAre("room round=1", "refused round=3", "1 joined Blue of 1"));
    EXPECT_GT(start, 0);
    EXPECT_NEAR(ann->ServerTime() - start, 60, 0.05);

    // Ends the offline room, so ann hears "left". The host must be running again before she
    // connects.
    ann->SetOfflineMode(false);
    venue.cluster.RestartHost();
    EXPECT_TRUE(ann->Connect());
    venue.Await(ann, "connected");
    EXPECT_THAT(ann.News(), ElementsAre("left", "connected"));
}

TEST(RoomsClient, ARestartedHostGivesNoRoomTheNameOfAnEarlierOne) {
    // A client knows a match it has booked by its room's name.
    Venue venue;
    Guest& ann = venue.AddGuest();
    std::vector<std::string> names;
    for (int start = 0; start < 2; ++start) {
        // Clears the previous round's "connected" and "joined", which Await could otherwise take
        // for this round's.
        ann.News();
        ann->Connect();
        venue.Await(ann, "connected");
        ann->JoinLobby();
        venue.Await(ann, "1 online");
        ann->CreateRoom();
        venue.Await(ann, "joined");
        names.push_back(ann.room().Name());
        ann->Disconnect();
        venue.Settle();
        // Both rounds take the same steps on a fresh host, so a name made only from a count since
        // the start would come out twice.
        venue.cluster.RestartHost();
    }
    EXPECT_NE(names[0], names[1]);
}

}  // namespace
}  // namespace railhead::test
