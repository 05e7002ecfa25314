#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <chrono>

#include "base/log.h"
#include "bench/bench.h"
#include "harness/road_to_match.h"

namespace railhead::bench {
namespace {

using namespace std::chrono_literals;

/// Bytes in use on the heap, after what is free has gone back to the system.
double HeapMb() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

/// A player and five bots play match after match on one host under the virtual clock: the whole game, client
/// and services, in this process. What it holds after the second match is the baseline; what it holds after
/// the last is compared with it. Accounts, histories and records grow by design, a little per match.
Json Measure(int matches) {
    harness::RoadToMatch road{{.seed = 3, .players = 1, .bots = 5}};
    road.ToMenu();
    std::vector<double> heap;
    std::vector<double> resident;
    for (int match = 1; match <= matches; ++match) {
        road.PressPlay();
        if (!road.AwaitFullRoom(120s) || !road.VoteAndAwaitMap(120s) || !road.AwaitSpawn() ||
            !road.PlayToEnd())
            throw std::runtime_error(fmt::format("Match {} did not get through", match));
        // The menu settles: the end screens' objects are gone and the records are written.
        road.Game().Run(20s);
        heap.push_back(Rounded(HeapMb(), 1));
        resident.push_back(Rounded(static_cast<double>(ProcessKb("VmRSS")) / 1024.0, 1));
        log::Info("After match {}: heap {} MB, resident {} MB", match, heap.back(), resident.back());
    }
    const double baseline = heap.at(1);
    return Json::Object({
        {"matches", matches},
        {"heap_mb_after_2", baseline},
        {"heap_mb_after_last", heap.back()},
        {"heap_growth_pct", Rounded((heap.back() - baseline) / baseline * 100, 1)},
        {"resident_mb_after_2", resident.at(1)},
        {"resident_mb_after_last", resident.back()},
        {"heap_mb", Json(Json::Array(heap.begin(), heap.end()))},
    });
}

}  // namespace

Run MatchesBench(CLI::App& command) {
    const auto matches = std::make_shared<int>(20);
    command.add_option("--count", *matches, "How many matches in a row")
        ->check(CLI::Range(3, 200))
        ->capture_default_str();
    return [matches] { return Measure(*matches); };
}

}  // namespace railhead::bench
