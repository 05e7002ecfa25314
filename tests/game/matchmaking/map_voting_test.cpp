/*
 * Runs a map vote among three clients in one room and checks that counts, panels and winner agree
 * on them. The counts live in the room properties "C5" and "C6", while "C7" says which map stands
 * behind which option. The fixture gives every client its own voting manager and a hidden panel.
 * The tests open the panels, vote through the manager or by pointer, and run the cluster so that
 * changes reach the other clients before those are read.
 */
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "game/one_room.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

using namespace kit;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

// "C7" holds positions in the map list, one digit per option: "10" puts maps[1], RedGulch, behind
// "C5" and maps[0], Westland, behind "C6". So the first option reads "Red Gulch" although Westland
// heads the list.
const RoomOptions kFullRoom{.maxPlayers = 3, .properties = {{"C5", 0}, {"C6", 0}, {"C7", "10"}}};

/// Three players of a full room, each with the vote's panel.
class MapVote : public testing::Test {
protected:
    MapVote() {
        for (OneRoom::Member& member : room.Members()) {
            member.Build([&] {
                member.client.GetRuntime().GetInput().screenSize = {1920, 1080};
                Object& managers = member.client.GetRuntime().GetScenes().Persistent().Create("Managers");
                MapVotingManager& voting = managers.Add<MapVotingManager>();
                voting.maps = {{"Westland", "maps/Westland"}, {"RedGulch", "maps/RedGulch"}};
                Widget& panel = AddRow(*member.screen, {.anchor = kCentre});
                voting.mapVoting = panel.GetObject();
                voting.mapSelection01 = AddOption(panel, voting, "Map1", "C5");
                voting.mapSelection02 = AddOption(panel, voting, "Map2", "C6");
                panel.SetVisible(false);
            });
        }
    }

    // Builds one option: a card whose click calls VoteForMap with `key`, the room property that
    // counts its votes, and a MapUI pointing at the card's picture and labels, through which
    // Counts() reads the numbers.
    static MapUI& AddOption(Widget& panel, MapVotingManager& voting, std::string name, const char* key) {
        Button& frame = AddCardButton(panel, std::move(name), {.size = {400, 240}});
        frame.Wire(voting, &MapVotingManager::VoteForMap, std::string(key));
        MapUI& option = frame.GetObject().Add<MapUI>();
        option.mapObj = frame;
        option.mapImage = AddPicture(frame, "", {.size = {200, 120}});
        option.mapName = AddLabel(frame, {});
        option.mapCount = AddLabel(frame, {});
        return option;
    }

    /// Runs `action` on the voting manager of player `index`.
    template <class Action>
    decltype(auto) On(std::size_t index, Action&& action) {
        // Do runs inside that player's client, so `instance` is its own manager and not another
        // player's. The inner lambda returns by value: a string such as currentVote comes back as
        // a copy.
        return room[index].Do([&] { return action(*MapVotingManager::instance); });
    }
    harness::UiDriver Hand(std::size_t index) {
        return {room[index].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }
    /// What each player's two options show as names and counts.
    std::vector<std::pair<std::string, std::string>> Counts() {
        std::vector<std::pair<std::string, std::string>> counts;
        for (std::size_t i = 0; i < room.Members().size(); ++i) {
            counts.push_back(On(i, [](MapVotingManager& voting) {
                return std::pair(voting.mapSelection01->mapCount->GetText(),
                                 voting.mapSelection02->mapCount->GetText());
            }));
        }
        return counts;
    }
    void OpenEverywhere() {
        for (std::size_t i = 0; i < 3; ++i) On(i, [](MapVotingManager& voting) { voting.OpenMapVoting(); });
    }

    OneRoom room{3, kFullRoom};
};

TEST_F(MapVote, VotesAreCountedInTheRoomAndFollowAChangeOfMind) {
    OpenEverywhere();
    EXPECT_EQ(Hand(2).Read("Map1"), "Red Gulch\n0");
    EXPECT_EQ(Hand(2).Read("Map2"), "Westland\n0");

    // Two votes for one option that cross on the way are both counted.
    On(0, [](MapVotingManager& voting) { voting.VoteForMap("C5"); });
    On(1, [](MapVotingManager& voting) { voting.VoteForMap("C5"); });
    Hand(2).Press("Map2");
    room.cluster.Run(1s);
    // "C5" holds the votes of players 0 and 1, "C6" that of player 2. If the two crossing votes
    // had each stored the count they saw plus one, the first number would stop at 1.
    EXPECT_THAT(Counts(), Each(Pair("2", "1")));
    EXPECT_EQ(On(0, [](MapVotingManager& voting) { return voting.Winner(); }), "RedGulch");

    // One vote per opening of the panel: both options are locked once a player has chosen.
    Hand(2).Press("Map1");
    room.cluster.Run(1s);
    EXPECT_THAT(Counts(), Each(Pair("2", "1")));

    // This direct call does not pass through the locked button, and it moves player 0's vote: "C5"
    // falls from 2 to 1 and "C6" rises from 1 to 2.
    On(0, [](MapVotingManager& voting) { voting.VoteForMap("C6"); });
    room.cluster.Run(1s);
    EXPECT_THAT(Counts(), Each(Pair("1", "2")));
    EXPECT_EQ(On(1, [](MapVotingManager& voting) { return voting.Winner(); }), "Westland");

    // A player who leaves takes the vote back, and closing clears the counts for the room.
    On(1, [](MapVotingManager& voting) { voting.RemoveVote(); });
    room.cluster.Run(1s);
    EXPECT_THAT(Counts(), Each(Pair("0", "2")));
    On(0, [](MapVotingManager& voting) { voting.CloseMapVoting(); });
    room.cluster.Run(1s);
    EXPECT_THAT(Counts(), Each(Pair("0", "0")));
    EXPECT_FALSE(Hand(0).IsVisible("Map1"));
}

TEST_F(MapVote, ATieGoesToTheFirstOption) {
    OpenEverywhere();
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "RedGulch"}, {2, 2, "RedGulch"}, {1, 2, "Westland"}, {3, 1, "RedGulch"}};
    for (const auto& [first, second, winner] : cases) {
        // The counts are written straight into the room without a vote, and the winner is read on
        // another client, so it has to follow from the room's properties alone.
        room[0].Do([&] { room[0].CurrentRoom().SetProperties({{"C5", first}, {"C6", second}}); });
        room.cluster.Run(0.5s);
        EXPECT_EQ(On(1, [](MapVotingManager& voting) { return voting.Winner(); }), winner) << first << second;
    }
}

TEST_F(MapVote, ABotVotesAWhileAfterTheOpeningButNotOnceThePanelHasClosed) {
    for (std::size_t i : {0, 1}) {
        room[i].Build([&] {
            BotsManager& bots =
                room[i].client.GetRuntime().GetScenes().Persistent().Create("Bots").Add<BotsManager>();
            bots.isBot = true;
            BotsManager::instance = &bots;
        });
    }
    OpenEverywhere();
    room.cluster.Run(0.9s);
    // Player 1 closes 0.9 seconds after the opening. The counts are checked at 1.1 seconds, when
    // no bot's vote may show yet, and the votes at 3.1 seconds, by when player 0's bot must have
    // chosen.
    On(1, [](MapVotingManager& voting) { voting.CloseMapVoting(); });
    room.cluster.Run(0.2s);
    EXPECT_THAT(Counts(), Each(Pair("0", "0")));
    room.cluster.Run(2s);
    EXPECT_THAT(On(0, [](MapVotingManager& voting) { return voting.currentVote; }),
                testing::AnyOf("C5", "C6"));
    EXPECT_EQ(On(1, [](MapVotingManager& voting) { return voting.currentVote; }), "");
    EXPECT_EQ(On(2, [](MapVotingManager& voting) { return voting.currentVote; }), "");
}

TEST_F(MapVote, TheTitleDataMayFixTheOptionsButNeverOfferOneMapTwice) {
    // With "1" and "1" the first option takes map 1 and the second, refused the same map, gets map
    // 0: "10". With "0" and an empty entry the second is drawn, and only map 1 is left: "01".
    const std::tuple<const char*, const char*, const char*> cases[] = {{"1", "1", "10"}, {"0", "", "01"}};
    for (const auto& [first, second, options] : cases) {
        const std::string drawn = room[0].Do([&] {
            Object& object = room[0].client.GetRuntime().GetScenes().Persistent().Create("Gateway");
            PlayFabManager* gateway = nullptr;
            room[0].client.GetRuntime().Build([&] {
                gateway = &object.Add<PlayFabManager>();
                gateway->SetEnabled(false);
            });
            gateway->titleData = {{"vote_map1", first}, {"vote_map2", second}};
            std::string maps = MapVotingManager::instance->GetMaps();
            object.Destroy();
            return maps;
        });
        EXPECT_EQ(drawn, options) << first << " " << second;
        room.cluster.Step();
    }
    // A number past the list is the operator's slip: it is logged and a map is drawn instead.
    const std::string drawn = room[0].Do([&] {
        PlayFabManager& gateway =
            room[0].client.GetRuntime().GetScenes().Persistent().Create("Gateway").Add<PlayFabManager>();
        gateway.titleData = {{"vote_map1", "7"}};
        return MapVotingManager::instance->GetMaps();
    });
    // The list has two maps, so 7 is out of range and "vote_map2" is not set at all. Both options
    // are drawn, which makes either order right.
    EXPECT_THAT(drawn, testing::AnyOf("01", "10"));
    EXPECT_TRUE(room.log.Has(LogLevel::Warning, "\"vote_map1\" names no map"));
}

}  // namespace
}  // namespace railhead::test
