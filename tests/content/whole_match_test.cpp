/*
 * Plays whole matches with several clients and checks that all of them end with the same result,
 * also after a lost connection, a frozen client or a crash. PlayUntilSpawned brings a road that is
 * already in the menu to the spawn, PlayToEnd runs the match with an optional callback for
 * disturbances, and ExpectSoundEnd judges the outcome. Facts about a client are read inside its
 * Do, since Rooms and Runtime::Current answer for the client that is running.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/physics/collider.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "harness/road_to_match.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::Client;

// Applies to each wait by itself, so filling the room and loading the map may take this long one
// after the other.
constexpr auto kRoundLimit = 60s;
constexpr auto kEndLimit = 300s;

// The actor number identifies a client across the room: avatars carry it as playerID and the cart
// names its owner by it.
int ActorOf(Client& device) {
    return device.Do([] { return Rooms().LocalPlayer().Actor(); });
}

/// Kills by team over the clients that saw the end.
std::map<Team, int> KillsByTeam(const harness::RoadToMatch& road) {
    std::map<Team, int> kills;
    for (const harness::ClientEnd& end : road.Ends()) {
        if (end.gone) continue;
        // Each client's board lists everybody, so only the client's own row is counted. Adding
        // whole boards would count a kill once per client.
        for (const harness::Standing& standing : end.board) {
            if (standing.name == end.name) kills[end.team] += standing.kills;
        }
    }
    return kills;
}

/// One person and five bots, taken from Play to a loaded map with every avatar in it.
void PlayUntilSpawned(harness::RoadToMatch& road) {
    // The fatal assertions return from this function only, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    road.PressPlay();
    ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
    ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
    ASSERT_TRUE(road.AwaitSpawn());
}

/// What every whole match must end with: one result and one scoreboard, kills on both sides, nobody stuck.
void ExpectSoundEnd(const harness::RoadToMatch& road, std::string_view round) {
    EXPECT_TRUE(road.EndsAgree()) << round;
    const std::map<Team, int> kills = KillsByTeam(road);
    // A team without a surviving client has no entry, and at would throw for it; it counts as 0
    // and fails the check.
    EXPECT_GT(kills.count(Team::Blue) ? kills.at(Team::Blue) : 0, 0) << round;
    EXPECT_GT(kills.count(Team::Red) ? kills.at(Team::Red) : 0, 0) << round;
    for (const harness::StuckBot& stuck : road.StuckBots())
        ADD_FAILURE() << round << ": " << stuck.name << " stood stuck at " << stuck.at.x << ", " << stuck.at.z
                      << " for " << protocol::ToSeconds(stuck.length) << " s from "
                      << protocol::ToSeconds(stuck.since) << " s";
}

TEST(WholeMatches, ThreeInARowInOneProcessEachFillAtOnceAndEndAgreedBackInTheMenu) {
    harness::RoadToMatch road({.seed = 11, .players = 1, .bots = 5});
    road.ToMenu();
    // ToMenu isn't called again between rounds: the next one presses Play where PlayToEnd left the
    // client.
    for (const std::string round : {"first", "second", "third"}) {
        ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned(road)) << round;
        // The bots were searching before Play.
        EXPECT_LE(road.PlayToFull().value(), 2s) << round;
        ASSERT_TRUE(road.PlayToEnd(kEndLimit)) << round;
        ExpectSoundEnd(road, round);
    }
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

TEST(WholeMatches, APlayerCutOffForFifteenSecondsIsBackInItsMatchWithOneAvatar) {
    harness::RoadToMatch road({.seed = 12, .players = 2, .bots = 4});
    road.ToMenu();
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned(road));
    harness::GameClient& dropper = *road.Players().back();
    const int actor = ActorOf(dropper.Device());
    const std::string map = road.MapPlayed();
    const auto start = road.Game().Now();
    // These outlive the single calls of the callback below, so that each step of the cut happens
    // once.
    bool cut = false;
    bool restored = false;
    bool droppedOut = false;
    std::optional<std::vector<int>> avatarsSeen;
    // Counts on the given device, as each client has its own copy of the avatar. A rejoin that
    // made a second one would show as 2, a lost one as 0.
    const auto avatarsOfDropper = [&](Client& device) {
        return device.Do([actor] {
            return static_cast<int>(std::ranges::count_if(
                Runtime::Current().FindAll<PlayerManager>(),
                [actor](const Ref<PlayerManager>& avatar) { return avatar->playerID == actor; }));
        });
    };
    // Runs again and again while the match is played: cut after 20 seconds, restored after 35,
    // checked once after 60.
    const auto during = [&] {
        const auto played = road.Game().Now() - start;
        if (!cut && played > 20s) {
            dropper.Device().Line().cut = true;
            cut = true;
        }
        // Remembers a single moment outside the room, as the client may be back by the next call.
        // Without one the cut would have tested nothing.
        if (cut && !restored) droppedOut = droppedOut || !dropper.Do([] { return Rooms().InRoom(); });
        if (cut && !restored && played > 35s) {
            dropper.Device().Line().cut = false;
            restored = true;
        }
        // Well after the line is back: in the same map, and one avatar of it on every client.
        if (restored && !avatarsSeen && played > 60s) {
            std::vector<int> seen;
            for (harness::GameClient* player : road.Players())
                seen.push_back(avatarsOfDropper(player->Device()));
            for (Client* bot : road.Game().Bots()) seen.push_back(avatarsOfDropper(*bot));
            EXPECT_EQ(dropper.SceneName(), map);
            // The same actor number means it came back as the player it was and didn't join as a
            // new one.
            EXPECT_EQ(ActorOf(dropper.Device()), actor);
            avatarsSeen = seen;
        }
    };
    ASSERT_TRUE(road.PlayToEnd(kEndLimit, during));
    EXPECT_TRUE(droppedOut) << "the cut went unnoticed";
    // An empty optional means the check didn't run, which mustn't pass as a success.
    ASSERT_TRUE(avatarsSeen) << "the match ended before the check";
    EXPECT_THAT(*avatarsSeen, testing::Each(1));
    ExpectSoundEnd(road, "after the cut");
    EXPECT_EQ(road.Game().ErrorCount(), 0);
}

TEST(WholeMatches, ABotWalledInAwayFromTheFightIsReportedStuck) {
    // From its middle to each wall: a little more room than the avatar takes.
    constexpr float kPenReach = 0.9f;
    harness::RoadToMatch road({.seed = 14, .players = 1, .bots = 5});
    road.ToMenu();
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned(road));
    Client& walledIn = *road.Game().Bots().front();
    // Walls close all round it at its base, where no opponent comes near.
    walledIn.Do([] {
        // This runs in the bot's client, so the pen stands in that client's scene.
        const Vec3 at = GameManager::instance->localPlayer->Position();
        Object& walls = Runtime::Current().GetScenes().Active().Create("Pen", at);
        for (const Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            Object& wall = walls.CreateChild("Wall");
            wall.SetPosition(at + kPenReach * side + Vec3(0, 1.5f, 0));
            // Walls 0.3 thick at 0.9 from the middle reach out to 1.05, and a length of 2.1
            // reaches just as far to each side, so the corners are closed.
            const float across = 2 * kPenReach + 0.3f;
            wall.Add<BoxCollider>().SetSize(side.x != 0 ? Vec3(0.3f, 3, across) : Vec3(across, 3, 0.3f));
        }
    });
    const std::string name = walledIn.Do([] { return Rooms().LocalPlayer().Nickname(); });
    // Not over, and not meant to be.
    EXPECT_FALSE(road.PlayToEnd(12s));
    ASSERT_EQ(road.StuckBots().size(), 1u);
    EXPECT_EQ(road.StuckBots().front().name, name);
    EXPECT_GE(road.StuckBots().front().length, 6s);
}

struct Leaver {
    // Becomes part of the test's name, so it may hold only characters that are allowed there, and
    // labels the failures.
    const char* name;
    /// The master's client stops for a while first, so that the cart passes to someone else.
    bool cartOwner;
};

class WholeMatchLeaver : public testing::TestWithParam<Leaver> {};

TEST_P(WholeMatchLeaver, TheOthersEndTheMatchAgreedWhenItsClientCrashes) {
    harness::RoadToMatch road({.seed = 13, .players = 2, .bots = 4});
    road.ToMenu();
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned(road));
    // Holds players first, then bots. It must not change after the search below, because master is
    // an iterator into it.
    std::vector<Client*> devices;
    for (harness::GameClient* player : road.Players()) devices.push_back(&player->Device());
    devices.insert(devices.end(), road.Game().Bots().begin(), road.Game().Bots().end());
    const auto isMaster = [](Client* device) { return device->Do([] { return Rooms().IsMaster(); }); };
    const auto master = std::ranges::find_if(devices, isMaster);
    ASSERT_NE(master, devices.end());
    const int masterActor = ActorOf(**master);
    // Someone who stays.
    Client& witness = **std::ranges::find_if(devices, [&](Client* device) { return device != *master; });
    // Asked of the witness, since the master can't answer for a change that happens while it is
    // frozen.
    const auto cartOwner = [&] {
        return witness.Do([] { return Runtime::Current().Find<PayloadManager>()->OwnerActor(); });
    };

    const auto start = road.Game().Now();
    bool left = false;
    const auto during = [&] {
        const auto played = road.Game().Now() - start;
        // The freeze is set anew on each call from the time played, so it ends by itself at 26
        // seconds. The witness is moved beside the cart until the owner it sees is no longer the
        // master.
        if (GetParam().cartOwner) {
            (*master)->frozen = played > 20s && played < 26s;
            // Whoever stands at the cart while its owner is silent takes it over: the witness steps up.
            if (played > 21s && played < 26s && cartOwner() == masterActor) {
                witness.Do([] {
                    const GameManager* game = GameManager::instance.Get();
                    const Ref<PayloadManager> cart = Runtime::Current().Find<PayloadManager>();
                    if (game && game->localPlayer && cart)
                        game->localPlayer->SetPosition(cart->GetObject().Position() + Vec3(1.5f, 0, 0));
                });
            }
        }
        if (left || played < 40s) return;
        left = true;
        // Looked up only now, 14 seconds after the freeze, because the cart may have changed hands
        // again.
        const int leaver = GetParam().cartOwner ? cartOwner() : masterActor;
        if (GetParam().cartOwner) {
            // Not fatal: the crash still goes ahead, but the case has then only repeated the one
            // with the master.
            EXPECT_NE(leaver, masterActor) << "the cart has stayed the master's";
        }
        for (Client* device : devices) {
            // A client that has stopped can't be asked for its actor, so IsRunning comes first.
            if (device->IsRunning() && ActorOf(*device) == leaver) return device->Kill();
        }
        ADD_FAILURE() << "nobody is actor " << leaver;
    };
    ASSERT_TRUE(road.PlayToEnd(kEndLimit, during));
    // A match that ended before 40 seconds would have seen no crash.
    ASSERT_TRUE(left);
    ExpectSoundEnd(road, GetParam().name);
    for (const harness::ClientEnd& end : road.Ends()) {
        // The killed client has no result to compare; each of the others must name a winner or a
        // draw.
        if (!end.gone) {
            EXPECT_THAT(end.result, testing::AnyOf("Red", "Blue", "Draw")) << end.name;
        }
    }
}

// Names the two cases after their leaver, in place of gtest's running numbers.
INSTANTIATE_TEST_SUITE_P(Leavers, WholeMatchLeaver,
                         testing::Values(Leaver{"TheMaster", false}, Leaver{"TheCartOwner", true}),
                         [](const auto& leaver) { return std::string(leaver.param.name); });

}  // namespace
}  // namespace railhead
