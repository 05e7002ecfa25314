/*
 * Runs whole clusters of game clients and checks how bot clients find a person, fill a room and
 * clear out once no person is left. State is read through Do on the client in question, so
 * BotsManager::instance and Rooms() answer for that client alone. A test adds bots and people,
 * waits until the bots are searching, presses Play and then steps the cluster until a condition
 * holds or a limit runs out. The BotKinds tests mark an ordinary player account as a bot through
 * its records instead, which lets them choose the stored kind and use its UI.
 */
#include "game/modes/bots/bots_manager.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "harness/game_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::Client;
using harness::GameClient;

/// The scenes before a map.
constexpr std::array<std::string_view, 6> kFrontEnd{scenes::kStartup, scenes::kLanguage,    scenes::kPreload,
                                                    scenes::kLogin,   scenes::kMatchMaking, scenes::kPromo};

// A projection for the range algorithms: the bots are held as pointers, while the predicates here
// take a Client&.
constexpr auto kItself = [](Client* client) -> Client& { return *client; };

// The null check comes first because a client that is not logged in as a bot may have no
// BotsManager at all.
bool IsSearchingBot(Client& bot) {
    return bot.Do([] { return BotsManager::instance && BotsManager::instance->isBot; });
}

bool InRoom(Client& client) {
    return client.Do([] { return Rooms().InRoom(); });
}

// Zero outside a room, so a wait for a given size simply stays unmet until the client has joined.
int RoomSize(Client& client) {
    return client.Do([] { return Rooms().InRoom() ? Rooms().CurrentRoom().PlayerCount() : 0; });
}

// Empty outside a room, so two clients that are both outside compare equal. Make sure that one of
// them is seated before comparing names.
std::string RoomName(Client& client) {
    return client.Do([] { return Rooms().InRoom() ? Rooms().CurrentRoom().Name() : ""; });
}

// Any loaded scene that is not in kFrontEnd counts as a map, so callers need not know which map
// was picked. They compare scene names where it has to be the same one.
bool IsInMap(Client& client) {
    return client.Do([] {
        const Scenes& scenes = Runtime::Current().GetScenes();
        return !scenes.IsLoading() && std::ranges::find(kFrontEnd, scenes.Active().Name()) == kFrontEnd.end();
    });
}

// Empty when the local player carries no such property, which is how a person is told from a bot.
std::optional<std::string> PublishedKind(Client& client) {
    return client.Do([] { return Rooms().LocalPlayer().Property<std::string>(BotsManager::bot); });
}

// The cluster is built with the fixture, so different settings must come through the constructor.
// The destructor checks the error count after the test body, which spares these tests a check of
// their own.
class Bots : public testing::Test {
protected:
    explicit Bots(harness::ClusterSettings settings = {}) : game(std::move(settings)) {}
    ~Bots() override { EXPECT_EQ(game.ErrorCount(), 0); }

    /// Every bot has logged in, reached the menu and started its first search.
    void AwaitSearchingBots() {
        // all_of holds for an empty list, so the bots must be added before this wait means
        // anything.
        const auto searching = [&] { return std::ranges::all_of(game.Bots(), IsSearchingBot, kItself); };
        ASSERT_TRUE(game.RunUntil(searching, 40s));
    }

    void PressPlay(GameClient& player) {
        // Play is not always ready at once, for instance just after login or after leaving a room,
        // so the press waits for it.
        const auto ready = [&] { return player.Ui().Find<ui::Button>("PlayButton").interactable; };
        ASSERT_TRUE(game.RunUntil(ready)) << player.Name();
        player.Ui().Press("PlayButton");
        // The first Play asks about the microphone.
        if (player.Ui().IsVisible("PopUp")) player.Ui().Press("PopUp/Confirm");
    }

    harness::GameCluster game;
};

TEST_F(Bots, OnePersonWhoPressesPlayGetsAFullRoomOfBotsAndTheMapLoadsOnAllSix) {
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    AwaitSearchingBots();

    // Each plays the kind that its account names.
    std::map<std::string, int> kinds;
    // A bot that has published nothing is counted under "none", which makes the comparison below
    // fail with a readable map.
    for (Client* bot : game.Bots()) ++kinds[PublishedKind(*bot).value_or("none")];
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"AssaultRifleBot", 3}, {"ShotgunBot", 2}}));
    EXPECT_FALSE(PublishedKind(person.Device()));
    EXPECT_FALSE(person.Do([] { return static_cast<bool>(BotsManager::instance); }));

    PressPlay(person);
    // Taken after PressPlay returns, so the wait for the button does not count towards the two
    // seconds.
    const auto pressed = game.Now();
    ASSERT_TRUE(game.RunUntil([&] { return RoomSize(person.Device()) == 6; }, 2s));
    EXPECT_LE(game.Now() - pressed, 2s);
    game.Run(500ms);
    person.Do([] {
        EXPECT_EQ(Rooms().CurrentRoom().TeamSize(Team::Blue), 3);
        EXPECT_EQ(Rooms().CurrentRoom().TeamSize(Team::Red), 3);
    });
    for (Client* bot : game.Bots()) EXPECT_EQ(RoomName(*bot), RoomName(person.Device())) << bot->Name();

    // Nobody has to vote for the map to come.
    const auto allInMap = [&] {
        return IsInMap(person.Device()) &&
               std::ranges::all_of(game.Bots(), [](Client* bot) { return IsInMap(*bot); });
    };
    ASSERT_TRUE(game.RunUntil(allInMap, 60s));
    const std::string map = person.SceneName();
    // IsInMap accepts any map, so the names are compared to show that all six are in the same one.
    for (Client* bot : game.Bots())
        EXPECT_EQ(bot->GetRuntime().GetScenes().Active().Name(), map) << bot->Name();
}

TEST_F(Bots, BotsLeaveAWaitingRoomThatNoPersonIsLeftIn) {
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    AwaitSearchingBots();
    PressPlay(person);
    // Three means the person and two bots: enough to show that seated bots leave, without waiting
    // for a full room.
    const auto someBots = [&] { return RoomSize(person.Device()) >= 3; };
    ASSERT_TRUE(game.RunUntil(someBots, 2s));
    person.Do([] { MatchMaking::instance->LeaveRoom(); });

    const auto noneSeated = [&] { return std::ranges::none_of(game.Bots(), InRoom, kItself); };
    ASSERT_TRUE(game.RunUntil(noneSeated, 5s));
    // After their pause in the menu they search again, and fill the room of the next Play.
    PressPlay(person);
    // The limit is 20 seconds, not 2 as for bots already searching, because their pause in the
    // menu falls within it.
    EXPECT_TRUE(game.RunUntil([&] { return RoomSize(person.Device()) == 6; }, 20s));
}

TEST_F(Bots, BotsAreLaunchedAgainWhenTheLastPersonLeavesTheirMatch) {
    game.AddBots(5);
    GameClient& person = game.AddPlayer();
    AwaitSearchingBots();
    PressPlay(person);
    const auto allInMap = [&] {
        return IsInMap(person.Device()) && std::ranges::all_of(game.Bots(), IsInMap, kItself);
    };
    ASSERT_TRUE(game.RunUntil(allInMap, 60s));

    person.Do([] { MatchMaking::instance->ForceLeaveMatch(); });
    // Being out of the map is not enough, as a bot could still hold a place in a room. Neither
    // condition says that it searches again, hence the second AwaitSearchingBots.
    const auto relaunched = [&] {
        return std::ranges::none_of(game.Bots(), [](Client* bot) { return IsInMap(*bot) || InRoom(*bot); });
    };
    ASSERT_TRUE(game.RunUntil(relaunched, 60s));
    // The bots that played alone are back, and play with the next person who presses Play.
    GameClient& next = game.AddPlayer();
    AwaitSearchingBots();
    PressPlay(next);
    EXPECT_TRUE(game.RunUntil([&] { return RoomSize(next.Device()) == 6; }, 2s));
}

class BotsOnAServer : public Bots {
protected:
    // Static because it runs as an argument to the base constructor, before any part of the object
    // exists.
    static harness::ClusterSettings WithBotDelay() {
        harness::ClusterSettings settings;
        // Long enough for the second person: Play comes 3 seconds after the first, and meeting may
        // take up to 5 more, which makes 8 of the 10.
        settings.host.rooms.botDelay = 10s;
        return settings;
    }

    BotsOnAServer() : Bots(WithBotDelay()) {}
};

TEST_F(BotsOnAServer, TwoPeopleMeetBeforeTheBotsFillTheirRoom) {
    game.AddBots(5);
    const std::vector<GameClient*> people = game.AddPlayers(2);
    AwaitSearchingBots();
    PressPlay(*people[0]);
    game.Run(3s);
    PressPlay(*people[1]);
    const auto met = [&] { return RoomSize(people[1]->Device()) == 2; };
    ASSERT_TRUE(game.RunUntil(met, 5s));
    EXPECT_EQ(RoomName(people[0]->Device()), RoomName(people[1]->Device()));
    EXPECT_TRUE(std::ranges::none_of(game.Bots(), InRoom, kItself));

    // The first has waited for the bot delay by now.
    ASSERT_TRUE(game.RunUntil([&] { return RoomSize(people[0]->Device()) == 6; }, 10s));
    const auto seated = [&](Client* bot) { return RoomName(*bot) == RoomName(people[0]->Device()); };
    // Six places less two people leave four, so one of the five bots stays out.
    EXPECT_EQ(std::ranges::count_if(game.Bots(), seated), 4);
}

// No stored value means that the account has no such record, a different case from a record with
// an unknown name.
struct KindCase {
    std::optional<std::string> stored;
    std::string played;
};

TEST_F(Bots, ABotWhoseLoginFindsTheHostDownLogsInOnceItIsBack) {
    const std::vector<Client*> bots = game.AddBots(1);
    game.KillHost();
    // Other tests here give a bot 20 seconds to start searching, so the same span without a host
    // shows that it is really held up.
    game.Run(20s);
    EXPECT_FALSE(IsSearchingBot(*bots.front()));
    game.RestartHost();
    EXPECT_TRUE(game.RunUntil([&] { return IsSearchingBot(*bots.front()); }, 40s));
}

TEST(BotKinds, ABotAccountPlaysItsStoredKindAndAnUnknownOneAsARifleBot) {
    const KindCase cases[] = {
        {"ShotgunBot", "ShotgunBot"},
        {"ShootlessBot", "ShootlessBot"},
        {"Sniper", "AssaultRifleBot"},
        {std::nullopt, "AssaultRifleBot"},
    };
    for (const KindCase& test : cases) {
        // A new cluster for each case, so no account or room carries over.
        harness::GameCluster game;
        harness::PreparedAccount account{.records = {{"bot", "true"}}};
        if (test.stored) account.records["Bot_type"] = *test.stored;
        GameClient& bot = game.AddPlayer({.account = account});
        ASSERT_TRUE(game.RunUntil([&] { return IsSearchingBot(bot.Device()); }, 20s));
        // An empty optional never equals a string, so a bot that published no kind fails here too.
        EXPECT_EQ(PublishedKind(bot.Device()), test.played) << test.stored.value_or("none");
        EXPECT_EQ(game.ErrorCount(), 0);
    }
}

TEST(BotKinds, AKindChosenOnThePanelIsKeptWhenTheGamePauses) {
    harness::GameCluster game;
    GameClient& bot = game.AddPlayer({.account = {.records = {{"bot", "true"}}}});
    ASSERT_TRUE(game.RunUntil([&] { return IsSearchingBot(bot.Device()); }, 20s));
    // The account stores no kind, so this is the fallback, and the ShootlessBot seen later can
    // only come from the panel.
    EXPECT_EQ(PublishedKind(bot.Device()), "AssaultRifleBot");
    // Whoever watches a bot first sees the question of its first search.
    if (bot.Ui().IsVisible("PopUp")) bot.Ui().Press("PopUp/Confirm");
    bot.Ui().Press("BotKinds/ShootlessBot");
    EXPECT_EQ(PublishedKind(bot.Device()), "ShootlessBot");
    bot.Do([] {
        EXPECT_EQ(BotsManager::instance->shootless->tint, BotsManager::instance->highlightColor);
        EXPECT_EQ(BotsManager::instance->assaultRifle->tint, BotsManager::instance->defaultColor);
    });

    // The restarted client has to get the kind back from what was kept, as the panel is not
    // pressed again.
    bot.Restart();
    bot.GoToMenu();
    ASSERT_TRUE(game.RunUntil([&] { return IsSearchingBot(bot.Device()); }, 20s));
    EXPECT_EQ(PublishedKind(bot.Device()), "ShootlessBot");
    EXPECT_EQ(game.ErrorCount(), 0);
}

TEST(BotKinds, OnlyTheMarkTrueMakesABotAndLoggingOutEndsIt) {
    for (const std::string mark : {"false", "yes", ""}) {
        harness::GameCluster game;
        GameClient& person = game.AddPlayer({.account = {.records = {{"bot", mark}}}});
        // There is no event to wait for when nothing should happen, so the test runs a fixed time
        // and then looks.
        game.Run(15s);
        EXPECT_FALSE(person.Do([] { return static_cast<bool>(BotsManager::instance); })) << mark;
        EXPECT_FALSE(PublishedKind(person.Device())) << mark;
        EXPECT_FALSE(InRoom(person.Device())) << mark;
    }

    harness::GameCluster game;
    GameClient& bot = game.AddPlayer({.account = {.records = {{"bot", "true"}}}});
    ASSERT_TRUE(game.RunUntil([&] { return IsSearchingBot(bot.Device()); }, 20s));
    bot.Do([] { PersistentMenuManager::instance->Logout(); });
    bot.AwaitScene(scenes::kLogin);
    EXPECT_FALSE(bot.Do([] { return static_cast<bool>(BotsManager::instance); }));
    // The kind is a property of the local player, not of BotsManager, so the manager's going does
    // not prove that it was cleared.
    EXPECT_FALSE(PublishedKind(bot.Device()));
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace railhead
