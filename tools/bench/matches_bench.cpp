#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "bench/bench.h"
#include "harness/road_to_match.h"
#include "services/accounts/sqlite/database.h"

namespace railhead::bench {
namespace {

using namespace std::chrono_literals;

constexpr double kMb = 1024.0 * 1024.0;

/// Bytes in use on the heap, after what is free has gone back to the system.
double HeapMb() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / kMb;
}

/// The number after `key` in `text` from `from` on, such as the size in `<total type="rest" size="123"/>`.
std::size_t NumberAfter(std::string_view text, std::string_view key, std::size_t from) {
    const std::size_t at = text.find(key, from);
    return at == std::string_view::npos ? 0 : std::strtoull(text.data() + at + key.size(), nullptr, 10);
}

/// Bytes in use in each of the allocator's heaps by its number; a thread allocates from one heap only.
std::map<int, std::size_t> BytesByHeap() {
    char* buffer = nullptr;
    std::size_t length = 0;
    FILE* report = open_memstream(&buffer, &length);
    if (!report) throw std::runtime_error("Cannot read the allocator's heaps.");
    malloc_info(0, report);
    std::fclose(report);
    const std::string text(buffer, length);
    std::free(buffer);
    std::map<int, std::size_t> heaps;
    for (std::size_t at = text.find("<heap nr=\""); at != std::string::npos;
         at = text.find("<heap nr=\"", at + 1)) {
        const auto number = static_cast<int>(NumberAfter(text, "<heap nr=\"", at));
        const auto sizeOf = [&](std::string_view tag) {
            return NumberAfter(text, "size=\"", text.find(tag, at));
        };
        // What the heap took from the system, less its free chunks, is in use.
        const std::size_t taken = sizeOf("<system type=\"current\"");
        const std::size_t unused = sizeOf("<total type=\"fast\"") + sizeOf("<total type=\"rest\"");
        heaps[number] = taken > unused ? taken - unused : 0;
    }
    return heaps;
}

/// The heap that the host's thread allocates from: the one that holds a block made there. None when the host
/// shares the clients' heap, as with MALLOC_ARENA_MAX=1.
std::optional<int> HostHeap(harness::Cluster& cluster) {
    constexpr std::size_t kProbe = 96 * 1024;
    const std::map<int, std::size_t> before = BytesByHeap();
    void* probe = nullptr;
    cluster.OnHost([&] { probe = std::malloc(kProbe); });
    const std::map<int, std::size_t> after = BytesByHeap();
    cluster.OnHost([&] { std::free(probe); });
    for (const auto& [number, bytes] : after) {
        const auto was = before.find(number);
        // The first heap is the main thread's, the clients'. The probe may reuse a few bytes already counted.
        if (number != 0 && bytes >= (was == before.end() ? 0 : was->second) + kProbe / 2) return number;
    }
    log::Warning("The host's heap cannot be told apart from the clients'; only the whole is measured.");
    return std::nullopt;
}

/// A chunk that a thread's allocation cache keeps after its free still looks in use in the heap that made it,
/// and the caches hold up to a hundred kilobytes that come and go. The bench measures with them off, and
/// starts itself again so when they are on.
void WithoutThreadCaches() {
    constexpr std::string_view kOff = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::string_view(tunables).find(kOff) != std::string_view::npos) return;
    const Result<std::string> read = ReadFile("/proc/self/cmdline");
    if (!read) {
        log::Warning("Cannot read the command line ({}); the host's figures include what the caches hold.",
                     read.Message());
        return;
    }
    const std::string& line = *read;
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = line.find('\0', at);
        words.push_back(line.substr(at, end - at));
        at = end == std::string::npos ? line.size() : end + 1;
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string setting = tunables ? fmt::format("{}:{}", tunables, kOff) : std::string(kOff);
    setenv("GLIBC_TUNABLES", setting.c_str(), 1);
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    log::Warning(
        "Cannot start again without the threads' allocation caches ({}); the host's figures include "
        "what they hold.",
        std::strerror(errno));
}

/// How much `figures` grew from the second to the last, in per cent.
double GrowthPct(const std::vector<double>& figures) {
    return Rounded((figures.back() - figures.at(1)) / figures.at(1) * 100, 1);
}

/// A player and five bots play match after match on one host under the virtual clock: the whole game, client
/// and services, in this process. What it holds after the second match is the baseline; what it holds after
/// the last is compared with it. The host runs on a thread of its own, so that its heap is told apart from
/// the clients'. Its accounts' database lies in its heap too, and grows with what it stores by design.
Json Measure(int matches) {
    harness::RoadToMatch road{{.seed = 3, .players = 1, .bots = 5, .hostThread = true}};
    road.ToMenu();
    const std::optional<int> hostHeap = HostHeap(road.Game());
    std::vector<double> heap;
    std::vector<double> clientHeap;
    std::vector<double> serverHeap;
    std::vector<double> serverStore;
    std::vector<double> resident;
    for (int match = 1; match <= matches; ++match) {
        road.PressPlay();
        if (!road.AwaitFullRoom(120s) || !road.VoteAndAwaitMap(120s) || !road.AwaitSpawn() ||
            !road.PlayToEnd())
            throw std::runtime_error(fmt::format("Match {} did not get through", match));
        // The menu settles: the end screens' objects are gone and the records are written.
        road.Game().Run(20s);
        const double total = HeapMb();
        const double server = hostHeap ? static_cast<double>(BytesByHeap()[*hostHeap]) / kMb : 0;
        heap.push_back(Rounded(total, 1));
        serverHeap.push_back(Rounded(server, 3));
        serverStore.push_back(Rounded(static_cast<double>(services::StoreMemoryBytes()) / kMb, 3));
        clientHeap.push_back(Rounded(total - server, 2));
        resident.push_back(Rounded(static_cast<double>(ProcessKb("VmRSS")) / 1024.0, 1));
        log::Info(
            "After match {}: heap {} MB (clients {} MB, host {} MB of which its accounts' database {} MB), "
            "resident {} MB",
            match, heap.back(), clientHeap.back(), serverHeap.back(), serverStore.back(), resident.back());
    }
    const auto series = [](const std::vector<double>& figures) {
        return Json(Json::Array(figures.begin(), figures.end()));
    };
    Json report = Json::Object({
        {"matches", matches},
        {"heap_mb_after_2", heap.at(1)},
        {"heap_mb_after_last", heap.back()},
        {"heap_growth_pct", GrowthPct(heap)},
        {"resident_mb_after_2", resident.at(1)},
        {"resident_mb_after_last", resident.back()},
        {"heap_mb", series(heap)},
        {"resident_mb", series(resident)},
    });
    if (!hostHeap) return report;
    report.Set("client_heap_mb_after_2", clientHeap.at(1));
    report.Set("client_heap_mb_after_last", clientHeap.back());
    report.Set("client_heap_growth_pct", GrowthPct(clientHeap));
    report.Set("server_heap_mb_after_2", serverHeap.at(1));
    report.Set("server_heap_mb_after_last", serverHeap.back());
    report.Set("server_heap_growth_pct", GrowthPct(serverHeap));
    // In memory here, the database stands for the file of a real host, which caches a bounded part of it.
    std::vector<double> serverRest;
    for (std::size_t at = 0; at < serverHeap.size(); ++at)
        serverRest.push_back(Rounded(serverHeap[at] - serverStore[at], 3));
    report.Set("server_store_mb_after_2", serverStore.at(1));
    report.Set("server_store_mb_after_last", serverStore.back());
    report.Set("server_heap_without_store_growth_pct", GrowthPct(serverRest));
    report.Set("client_heap_mb", series(clientHeap));
    report.Set("server_heap_mb", series(serverHeap));
    report.Set("server_store_mb", series(serverStore));
    return report;
}

}  // namespace

Run MatchesBench(CLI::App& command) {
    const auto matches = std::make_shared<int>(20);
    command.add_option("--count", *matches, "How many matches in a row")
        ->check(CLI::Range(3, 200))
        ->capture_default_str();
    return [matches] {
        WithoutThreadCaches();
        return Measure(*matches);
    };
}

}  // namespace railhead::bench
