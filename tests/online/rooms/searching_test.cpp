/*
 * Checks how a random join picks a room: by filter, lobby, size, version, region and places held
 * for companions, and how it acts when many search at once or bots are to fill the seats. Play
 * sends a guest searching with a fallback room to create, so it ends up in a match either way,
 * while Found only reports where a search leads and leaves again. The BotSeating tests must call
 * Open first, because it builds the venue and sends in the bots that the other helpers count on.
 */
#include <map>

#include "engine/core/registry.h"
#include "online/rooms/venue.h"

namespace railhead::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const RoomSearch kSearch{.lobby = "matches", .maxPlayers = 6, .filter = "started IS NULL"};
// Agrees with kSearch in lobby and size, or the search would not find these rooms. Only the keys
// listed here can be used in a filter.
const RoomOptions kMatch{.lobby = "matches", .maxPlayers = 6, .lobbyKeys = {"started", "level"}};

RoomOptions Match(std::string name, PropertyMap properties = {}) {
    RoomOptions options = kMatch;
    options.name = std::move(name);
    options.properties = std::move(properties);
    return options;
}

void Play(Guest& guest) {
    // Both fields are set before the search goes out, since the answer may call for them.
    guest.fallback = kMatch;
    guest.picksTeam = true;
    guest->JoinRandomRoom(kSearch);
}

/// The room that the search leads to, if any. The guest leaves it again.
std::string Found(Venue& venue, Guest& guest, const RoomSearch& search) {
    // Empties the list, so that the first thing heard afterwards is the answer to this search.
    guest.News();
    guest->JoinRandomRoom(search);
    venue.Await([&] { return !guest.heard.empty(); });
    // Copied before leaving. After a failed search there is no room and the name is empty, which
    // the tests use to mean "nothing found".
    std::string name = guest.room().Name();
    guest->LeaveRoom();
    venue.Settle();
    return name;
}

TEST(Searching, TriesTheFiltersAlternativesInOrderAmongRoomsThatFit) {
    Venue venue;
    venue.ArriveIn(Match("novices", {{"level", 3}, {"secret", 1}}));
    venue.ArriveIn(Match("veterans", {{"level", 30}}));
    venue.ArriveIn(Match("running", {{"level", 15}, {"started", true}}));
    // Each of these spoils a single condition. All four rooms have level 15, the level asked for
    // below, so a condition that went unchecked would show up as a misfit being found.
    const std::function<void(RoomOptions&)> misfits[] = {
        [](RoomOptions& room) { room.visible = false; }, [](RoomOptions& room) { room.open = false; },
        [](RoomOptions& room) { room.maxPlayers = 4; }, [](RoomOptions& room) { room.lobby = "other"; }};
    for (int number = 0; const auto& spoil : misfits) {
        RoomOptions room = Match(fmt::format("misfit {}", ++number), {{"level", 15}});
        spoil(room);
        venue.ArriveIn(room);
    }

    Guest& seeker = venue.Arrive();
    const auto found = [&](std::string filter) {
        return Found(venue, seeker, {"matches", 6, std::move(filter)});
    };
    // Novices has level 3 and fits the first alternative, so the second, which veterans would also
    // fit, is not needed. In the next search only veterans fits the first, as its level is 30 and
    // novices' is 3.
    EXPECT_EQ(found("level BETWEEN 0 AND 10;level >= 0"), "novices");
    EXPECT_EQ(found("started IS NULL AND level >= 10; level >= 0"), "veterans");
    // Apart from the misfits only "running" has level 15, and it has started. The first
    // alternative finds nothing and the second leads to novices.
    EXPECT_EQ(found("started IS NULL AND level = 15; level < 5"), "novices");
    // Novices does have this property, but "secret" is not among its lobby keys, so the filter
    // cannot see it.
    EXPECT_EQ(found("secret = 1"), "");
}

TEST(Searching, OnlyEqualVersionsAndRegionsMeet) {
    Venue venue;
    venue.ArriveIn(Match("home"));
    Guest& developer = venue.AddGuest();
    developer->Connect();
    // Changed after connecting has begun, and it still has to keep the developer apart from the
    // others.
    developer->settings.gameVersion = "1.0d";
    EXPECT_EQ(Found(venue, venue.Connect(developer), kSearch), "");
    Guest& abroad = venue.AddGuest();
    abroad->settings.fixedRegion = "us";
    EXPECT_EQ(Found(venue, venue.Connect(abroad), kSearch), "");
    // Proves that the room could be found all along, so the two empty results above are due to
    // version and region.
    EXPECT_EQ(Found(venue, venue.Arrive(), kSearch), "home");
}

TEST(Searching, ExpectedUsersHoldTheirPlacesUntilTheListIsCleared) {
    Venue venue;
    Guest& member = venue.Arrive();
    Guest& stranger = venue.Arrive();
    // Three places: one for the leader and two held for the expected users. To the stranger the
    // room is full with one player in it.
    const RoomOptions party{
        .name = "party", .maxPlayers = 3, .expectedUsers = {member.self().UserId(), "late"}};
    Guest& leader = venue.ArriveIn(party);
    stranger->JoinRoom("party");
    venue.Await(stranger, "join failed: Game full");

    venue.Enter(member, party);
    // Taking a held place removes the member's name, so its place is not counted twice. Two
    // players and one held place still make three.
    EXPECT_THAT(leader.room().ExpectedUsers(), ElementsAre("late"));
    EXPECT_EQ(Found(venue, stranger, {}), "");
    member.room().ClearExpectedUsers();
    venue.Settle();
    EXPECT_EQ(Found(venue, stranger, {}), "party");
}

TEST(Searching, ASearchWithCompanionsFindsPlacesForAllAndKeepsThem) {
    Venue venue;
    const RoomOptions crowded = Match("crowded"), roomy = Match("roomy");
    // Crowded has four of six players and roomy three, so only roomy has places for the leader and
    // two companions.
    for (int i = 0; i < 4; ++i) venue.Enter(venue.Arrive(), crowded);
    for (int i = 0; i < 3; ++i) venue.Enter(venue.Arrive(), roomy);
    Guest& member = venue.Arrive();
    RoomSearch party = kSearch;
    party.expectedUsers = {member.self().UserId(), "on the way"};

    Guest& leader = venue.Arrive();
    EXPECT_EQ(Found(venue, leader, party), "roomy")
        << "the crowded room has two places, the party needs three";
    // Found has left the room again, so the leader searches once more, this time to stay.
    leader->JoinRandomRoom(party);
    venue.Await([&] { return leader->InRoom(); });
    venue.Settle();
    EXPECT_THAT(leader.room().ExpectedUsers(), ElementsAre(member.self().UserId(), "on the way"));
    // The two kept places leave a stranger no room there, until the member has taken its own.
    for (int i = 0; i < 2; ++i) venue.Enter(venue.Arrive(), crowded);
    Guest& stranger = venue.Arrive();
    EXPECT_EQ(Found(venue, stranger, kSearch), "");
    venue.Enter(member, roomy);
    // Five players and one held place still fill the room. Clearing the list frees that last place
    // for the stranger.
    EXPECT_THAT(leader.room().ExpectedUsers(), ElementsAre("on the way"));
    leader.room().ClearExpectedUsers();
    venue.Settle();
    EXPECT_EQ(Found(venue, stranger, kSearch), "roomy");

    Guest& crowd = venue.Arrive();
    // As many companions as a room can hold, plus the searcher, are one too many for any room.
    crowd->JoinRandomRoom(
        {.lobby = "matches", .expectedUsers = Lines(protocol::rooms::kMaxPlayersPerRoom, "someone")});
    venue.Await(crowd, "search failed: The room's options are out of bounds");
}

TEST(Searching, TwelveAtOnceEndInTwoFullRooms) {
    // The seed sets both the venue and the guests' delays, so a failing run can be repeated from
    // the number in its message.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Venue venue({.seed = seed});
        Random random(seed);
        std::vector<Guest*> guests;
        for (int i = 0; i < 12; ++i) guests.push_back(&venue.Arrive());
        for (Guest* guest : guests) {
            guest->client.Line() = {.delay = std::chrono::milliseconds(random.Range(0, 300)), .jitter = 20ms};
            Play(*guest);
        }
        venue.Await(
            [&] { return std::ranges::all_of(guests, [](Guest* guest) { return (*guest)->InRoom(); }); });

        std::map<std::string, int> sizes;
        for (Guest* guest : guests) ++sizes[guest->room().Name()];
        // Twelve guests with six in each room can only mean two rooms. Guests who each created
        // their own on a failed search would leave smaller ones.
        ASSERT_THAT(sizes, Each(Pair(testing::_, 6))) << "seed " << seed;
    }
}

TEST(Searching, OthersWaitForTheRoomOfASlowCreatorButNotForOneThatMakesNone) {
    Venue venue;
    Guest& slow = venue.Arrive();
    Guest& keen = venue.Arrive();
    slow->JoinRandomRoom(kSearch);
    // Slow has been told that nothing fits and could now create a room, but takes 3 s over it.
    // Keen's search must wait for that room instead of creating its own at once.
    venue.Await([&] { return !slow.heard.empty(); });
    Play(keen);
    venue.cluster.Run(3s);
    slow->CreateRoom(Match("late"));
    venue.Await([&] { return keen->InRoom(); });
    EXPECT_EQ(keen.room().Name(), "late");

    Guest& idler = venue.Arrive();
    Guest& eager = venue.Arrive();
    idler->JoinRandomRoom({.lobby = "elsewhere"});
    venue.Await([&] { return !idler.heard.empty(); });
    eager.fallback = Match("own");
    // The fallback has to lie in the lobby that was searched, where idler was answered and then
    // made no room.
    eager.fallback->lobby = "elsewhere";
    eager->JoinRandomRoom({.lobby = "elsewhere"});
    // Still waiting after 9.5 s and in its own room within one second more, so the wait for a
    // creator is about ten seconds.
    venue.cluster.Run(9500ms);
    EXPECT_FALSE(eager->InRoom());
    venue.Await(eager, "joined", 1s);
}

class BotSeating : public testing::Test {
protected:
    // The delay and the callback are part of the settings that the venue is built from, which is
    // why the venue is optional and built only here. Each report of stranded bots adds one entry,
    // the number of bots in it.
    void Open(protocol::Time botDelay) {
        harness::ClusterSettings settings;
        settings.host.rooms.botDelay = botDelay;
        settings.host.rooms.onBotsStranded = [this](const Lines& ids) { stranded.push_back(ids.size()); };
        auto registry = std::make_shared<Registry>();
        registry->AddScene("Arena", [](Scene&) {});
        settings.registry = registry;
        venue.emplace(settings);
        for (int i = 0; i < 6; ++i) Play(*bots.emplace_back(&venue->ArriveAsBot()));
    }

    Guest& PersonWithAFullRoom() {
        Guest& person = venue->Arrive();
        Play(person);
        // Three on Red means that the bots have arrived and picked teams, not just that the person
        // has a room.
        venue->Await([&] { return person.room().TeamSize(Team::Red) == 3; }, 2s);
        return person;
    }

    Guest& PersonInAMatch() {
        Guest& person = PersonWithAFullRoom();
        // kMatch sets no such time itself. With it, a person who leaves the match keeps a place
        // for 30 s.
        person.room().SetPlayerTtl(30'000);
        person.client.Do([&] { person->LoadScene("Arena"); });
        venue->Settle();
        return person;
    }

    long SeatedBots() {
        return std::ranges::count_if(bots, [](Guest* bot) { return (*bot)->InRoom(); });
    }

    std::optional<Venue> venue;
    std::vector<Guest*> bots;
    std::vector<std::size_t> stranded;
};

TEST_F(BotSeating, BotsWaitForAPersonAndThenFillBothTeams) {
    Open(0s);
    Play(*bots[0]);
    venue->cluster.Run(60s);
    // A bot's search is not even answered with a failure; it stays open until a person needs
    // players.
    for (Guest* bot : bots) EXPECT_THAT(bot->heard, IsEmpty());

    Guest& person = PersonWithAFullRoom();
    EXPECT_EQ(person.room().TeamSize(Team::Blue), 3);
    // One person and five bots make six, so the sixth bot goes on waiting.
    EXPECT_EQ(SeatedBots(), 5);

    person->LeaveRoom();
    // No place is kept for this person, so the bots are out of the room within a second, and
    // nobody is reported stranded.
    venue->Await([&] { return SeatedBots() == 0; }, 1s);
    EXPECT_THAT(stranded, IsEmpty());
}

TEST_F(BotSeating, PeopleGetTheBotDelayToMeetInWhicheverRegion) {
    Open(10s);
    Guest& first = venue->AddGuest();
    first->settings.fixedRegion = "us";
    Play(venue->Connect(first));
    venue->cluster.Run(9s);
    EXPECT_EQ(SeatedBots(), 0);

    Guest& second = venue->AddGuest();
    second->settings.fixedRegion = "us";
    Play(venue->Connect(second));
    // Twelve seconds after the first person searched, but only three after the second. The 10 s
    // therefore count from the first, and the bots take the four seats that the two leave.
    venue->cluster.Run(3s);
    EXPECT_EQ(second.room().Name(), first.room().Name());
    EXPECT_EQ(SeatedBots(), 4);
}

TEST_F(BotSeating, TheHostHearsOnceWhenTheLastPersonsPlaceHasExpired) {
    Open(0s);
    PersonInAMatch()->LeaveRoom();
    // One second short of the 30 s. The single entry at the end shows that the host is told once,
    // for all five bots together.
    venue->cluster.Run(29s);
    EXPECT_THAT(stranded, IsEmpty());
    venue->cluster.Run(5s);
    EXPECT_THAT(stranded, ElementsAre(5u));
}

TEST_F(BotSeating, APersonWhoPlaysAgainHasLeftTheOldMatchForGood) {
    Open(0s);
    Guest& person = PersonInAMatch();
    person->LeaveRoom();
    venue->Settle();
    person.fallback = kMatch;
    // Searching anew gives up the kept place, so the bots are reported within a second and not
    // after 30.
    person->JoinRandomRoom(kSearch);
    venue->cluster.Run(1s);
    EXPECT_THAT(stranded, ElementsAre(5u));
}

}  // namespace
}  // namespace railhead::test
