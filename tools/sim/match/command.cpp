/*
 * Plays one match in simulation and judges it. The parser fills a shared `Options`; the returned
 * run first refuses picks that cannot be made, then builds a road of hands and bots and walks it
 * step by step, each step under a time limit. Whether the walk arrives, falls short or throws, a
 * report is built from what the road can tell, fuller for a run to the end than for one that stops
 * earlier. The run passes only if the clients agree, no error was counted and no bot was reported
 * stuck.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>

#include "base/record.h"
#include "game/common/scene_names.h"
#include "harness/road_to_match.h"
#include "sim/sim.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

/// Enough for the room, its vote and its countdown, and far more than a full room of people needs.
constexpr auto kRoomLimit = 60s;
// Serves both ways into a map: the vote in a full room and the direct start of the flag map.
constexpr auto kMapLimit = 60s;
constexpr auto kSpawnLimit = 30s;
/// The pre-match countdown, the three minutes of the match, the end screens and the way back to the menu.
constexpr auto kEndLimit = 300s;
// Hands and bots together make up this number: with 2 players the run adds 4 bots. It also caps
// `--players`, so the number of bots cannot fall below zero.
constexpr int kRoomSize = 6;

struct Options {
    std::uint64_t seed = 1;
    int players = 1;
    std::string map;
    int latencyMs = 0;
    double loss = 0;
    std::string until = "end";
    std::vector<std::string> operators;
    std::string tactical;
};

/// Names the hands cannot pick are a wrong command line, as a misspelt option is.
void CheckPicks(const Options& options) {
    for (const std::string& name : options.operators) {
        if (const std::string wrong = harness::OperatorUnavailable(name); !wrong.empty())
            throw CLI::ValidationError("--operators", wrong);
    }
    // Fewer names than hands are accepted; only a surplus is refused, such as 3 operators for 2
    // hands.
    if (std::ssize(options.operators) > options.players) {
        throw CLI::ValidationError("--operators",
                                   fmt::format("{} operators for {} hands; name one for each hand",
                                               options.operators.size(), options.players));
    }
    if (options.tactical.empty()) return;
    if (const std::string wrong = harness::TacticalUnavailable(options.tactical); !wrong.empty())
        throw CLI::ValidationError("--tactical", wrong);
}

// What the report says of one client. In a run that stops before the end only the name, the team
// and the scene are filled, and the rest keep these defaults.
struct ClientReport {
    std::string name;
    bool bot = false;
    std::string team;
    // The underscore only keeps clear of the C++ keyword; the key in the report is "operator".
    std::string operator_;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    double damage = 0;
    int ultimates = 0;
    int placed = 0;
    int objects_at_minute = 0;
    int objects_peak = 0;
    std::string scene;
    /// The statistics of its account as the service holds them after the match.
    std::map<std::string, std::int32_t> stored;

    // Pairs each field with its key in the JSON. The key need not match the field's name, and a
    // field left out here does not reach the report.
    void Members(auto& member) {
        member("name", name);
        member("bot", bot);
        member("team", team);
        member("operator", operator_);
        member("kills", kills);
        member("deaths", deaths);
        member("assists", assists);
        member("damage", damage);
        member("ultimates", ultimates);
        member("placed", placed);
        member("objects_at_minute", objects_at_minute);
        member("objects_peak", objects_peak);
        member("scene", scene);
        member("stored", stored);
    }
};

/// A bot that stood against something while it meant to move.
struct StuckReport {
    std::string name;
    // When the standstill began; `seconds` below is how long it lasted.
    double at_s = 0;
    double seconds = 0;
    double x = 0;
    double z = 0;

    void Members(auto& member) {
        member("name", name);
        member("at_s", at_s);
        member("seconds", seconds);
        member("x", x);
        member("z", z);
    }
};

// The optional figures stay empty when there is nothing to tell, so that a missing measurement is
// not taken for a zero.
struct Report {
    std::string map;
    std::string result;
    bool agree = false;
    int errors = 0;
    std::string digest;
    double simulated_s = 0;
    double wall_s = 0;
    std::optional<double> play_to_full_s;
    std::optional<double> frame_p99_ms;
    std::optional<double> bytes_per_client_s;
    std::vector<ClientReport> clients;
    std::vector<StuckReport> stuck;

    void Members(auto& member) {
        member("map", map);
        member("result", result);
        member("agree", agree);
        member("errors", errors);
        member("digest", digest);
        member("simulated_s", simulated_s);
        member("wall_s", wall_s);
        member("play_to_full_s", play_to_full_s);
        member("frame_p99_ms", frame_p99_ms);
        member("bytes_per_client_s", bytes_per_client_s);
        member("clients", clients);
        member("stuck", stuck);
    }
};

// Writes to standard error, so that standard output holds just the report that `main` prints. The
// time is that of the run's own clock, not real time.
void Progress(harness::RoadToMatch& road, std::string_view step) {
    fmt::print(stderr, "railhead-sim match: {} at {:.1f} s\n", step,
               std::chrono::duration<double>(road.Game().Now()).count());
}

/// The flag map is the developers' test map: its players come straight into it, without bots.
bool IsFlagMap(const Options& options) {
    return options.map == scenes::kWestlandCtf;
}

bool PlayTheRest(harness::RoadToMatch& road) {
    if (!road.PlayToEnd(kEndLimit)) {
        Progress(road, "the match has not ended with every client back in the menu; gave up");
        return false;
    }
    Progress(road, "the match is over and every client is back in the menu");
    return true;
}

/// Walks the road as far as it goes, and says on standard error where it stopped short. True when it got as
/// far as asked.
bool Walk(harness::RoadToMatch& road, const Options& options) {
    // The steps must come in this order, as each one starts where the last has left the clients. A
    // step that runs out of time ends the walk at once, because the next would wait for something
    // that cannot come.
    road.ToMenu();
    Progress(road, fmt::format("{} in the menu", options.players == 1 ? "the player is" : "the players are"));
    if (IsFlagMap(options)) {
        if (!road.StartInMap(kMapLimit)) {
            Progress(road, "not every client has its avatar in the map; gave up");
            return false;
        }
        Progress(road, "every client has its avatar in the map");
        // There is no room stage on this road, so `room` and `spawn` both end here, with the
        // avatars already in the map.
        return options.until != "end" || PlayTheRest(road);
    }
    road.PressPlay();
    if (!road.AwaitFullRoom(kRoomLimit)) {
        const std::size_t seated = road.Look(*road.Players().front()).teams.size();
        Progress(road, fmt::format("the room has {} of {} players; gave up", seated, kRoomSize));
        return false;
    }
    Progress(road, "the room is full");
    if (!road.VoteAndAwaitMap(kMapLimit)) {
        Progress(road, "not every client has loaded the map; gave up");
        return false;
    }
    Progress(road, "every client has loaded the map");
    // `room` ends the run with the map loaded, one step later than the moment the room is full.
    if (options.until == "room") return true;
    if (!road.AwaitSpawn(kSpawnLimit)) {
        Progress(road, "not every client has its avatar; gave up");
        return false;
    }
    Progress(road, "every client has its avatar");
    if (options.until == "spawn") return true;
    return PlayTheRest(road);
}

// An exception from the walk is counted as an error and not passed on, so a run that breaks off
// still yields a report, though one that cannot pass.
Outcome Play(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    protocol::LineFaults line;
    line.delay = std::chrono::milliseconds(options.latencyMs);
    line.loss = options.loss;
    // As the game's own host does, the bots fill a room at once.
    harness::RoadToMatch road({.seed = options.seed,
                               .players = options.players,
                               .account = {.developer = IsFlagMap(options)},
                               .bots = IsFlagMap(options) ? 0 : kRoomSize - options.players,
                               .map = options.map,
                               .operators = options.operators,
                               .tactical = options.tactical,
                               .line = line});
    // Added to the game's own error count below, so one exception fails the run even if the game
    // counted no error itself.
    int caught = 0;
    bool arrived = false;
    try {
        arrived = Walk(road, options);
    } catch (const std::exception& error) {
        ++caught;
        Progress(road, fmt::format("the run broke off: {}", error.what()));
    }

    const bool ended = options.until == "end";
    // `arrived` comes first, so a walk that fell short is never called agreement, whatever the
    // clients show. A run to the end is judged by what each client saw at the end, a shorter one
    // by how the clients stand now.
    Report report{
        .agree = arrived && (ended ? road.EndsAgree() : road.Agree()),
        .errors = road.Game().ErrorCount() + caught,
        .digest = fmt::format("{:016x}", road.Game().Digest()),
        .simulated_s = std::chrono::duration<double>(road.Game().Now()).count(),
        .wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()};
    if (const auto playToFull = road.PlayToFull()) report.play_to_full_s = playToFull->count();
    if (ended) {
        report.bytes_per_client_s = road.BytesPerClientSecond();
        // A value of zero means that there is no figure, and the field stays empty. Seconds become
        // milliseconds: 0.0125 is reported as 12.5.
        if (const double p99 = road.FrameP99(); p99 > 0) report.frame_p99_ms = p99 * 1000;
        for (const harness::ClientEnd& end : road.Ends()) {
            ClientReport client{.name = end.name,
                                .bot = end.bot,
                                .team = std::string(TeamName(end.team)),
                                .operator_ = end.operatorName,
                                .damage = end.damage,
                                .ultimates = end.ultimates,
                                .placed = end.placed,
                                .objects_at_minute = end.objectsAtMinute,
                                .objects_peak = end.objectsPeak,
                                .scene = end.scene};
            // Read from the service's store and not from the client's board, so the report lets
            // the two be compared. A client without an account id keeps an empty map.
            if (!end.accountId.empty()) client.stored = road.Game().Store().Statistics(end.accountId);
            // Each client's figures come from its own copy of the final board, found by its name.
            // If its name is not on it, they stay 0.
            for (const harness::Standing& standing : end.board) {
                if (standing.name != end.name) continue;
                client.kills = standing.kills;
                client.deaths = standing.deaths;
                client.assists = standing.assists;
            }
            report.clients.push_back(client);
        }
        for (const harness::StuckBot& bot : road.StuckBots()) {
            report.stuck.push_back({.name = bot.name,
                                    .at_s = protocol::ToSeconds(bot.since),
                                    .seconds = protocol::ToSeconds(bot.length),
                                    .x = bot.at.x,
                                    .z = bot.at.z});
        }
        if (!road.Ends().empty()) report.result = road.Ends().front().result;
        report.map = road.MapPlayed();
    } else {
        // A run that stops early has no ends to read, so the hands are looked at as they stand.
        // Bots are left out here.
        for (harness::GameClient* player : road.Players()) {
            const harness::ClientView view = road.Look(*player);
            report.clients.push_back(
                {.name = view.name, .team = std::string(TeamName(view.team)), .scene = view.scene});
        }
        // Only when the clients agree can the scene of the first stand for all. There is at least
        // one hand, as `--players` starts at 1, so `front` has something to return.
        if (report.agree) report.map = report.clients.front().scene;
    }
    // A walk that fell short fails through `agree`. `stuck` is filled only by a run to the end, so
    // it cannot fail a shorter one.
    return {ToJson(report), report.agree && report.errors == 0 && report.stuck.empty()};
}

}  // namespace

// The options are shared because the parser writes to them after this function has returned, and
// the run reads them later still. Locals would be gone by then.
Run MatchCommand(CLI::App& command) {
    const auto options = std::make_shared<Options>();
    command.add_option("--seed", options->seed, "The same seed gives the same run")->type_name("N");
    command.add_option("--players", options->players, "Ordinary accounts, each played by a scripted hand")
        ->type_name("N")
        ->check(CLI::Range(1, kRoomSize));
    command
        .add_option("--map", options->map,
                    "The map to play: the hands vote for it, and so does every bot once it has voted; the "
                    "developers' flag map takes developer accounts straight into it, without bots")
        ->type_name("NAME")
        ->check(CLI::IsMember({scenes::kWestland, scenes::kRedGulch, scenes::kWestlandCtf}));
    command.add_option("--latency", options->latencyMs, "Delay of every line, each way")
        ->type_name("MS")
        ->check(CLI::Range(0, 2000));
    command.add_option("--loss", options->loss, "The share of datagrams lost on every line")
        ->type_name("FRACTION")
        ->check(CLI::Range(0.0, 0.5));
    command
        .add_option("--until", options->until,
                    "Where the run ends: the loaded map, every avatar, or the end of the match and the menu")
        ->type_name("room|spawn|end")
        ->check(CLI::IsMember({"room", "spawn", "end"}));
    command
        .add_option("--operators", options->operators,
                    "What the hands pick at their spawn, one for each in order; their accounts get the level")
        ->type_name("A,B,...")
        ->delimiter(',');
    command.add_option("--tactical", options->tactical, "The tactical item of every hand")->type_name("NAME");
    // The picks are checked here and not while parsing, so that the number of operators can be
    // held against `--players` whichever comes first on the command line. A wrong pick throws
    // before any road is built.
    return [options] {
        CheckPicks(*options);
        return Play(*options);
    };
}

}  // namespace railhead::sim
