/*
 * Plays one evening for each seed and sums up what broke. A single seed is played in this process
 * and yields that evening's own report; a range is spread over child processes, each running this
 * same program with one seed and handing its report back through a pipe. The parent keeps up to
 * `jobs` children running, waits for one to end, adds its report to the total and starts the next.
 * The outcome passes only if no evening has a breach.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "sim/sim.h"
#include "sim/soak/evening.h"

// Handed on to the children, so the variables that switch on an evening's trace work for them as
// well.
extern char** environ;

namespace railhead::sim {
namespace {

struct Options {
    std::string seeds = "1-1";
    int jobs = 1;
};

struct SeedRange {
    std::uint64_t first = 1;
    std::uint64_t last = 1;
};

// Takes "A-B", and also a lone "A", which means A to A. The text is split at the first dash and
// each part must be a number to its last character: "3-7" gives 3 and 7, while "-5", "3-" and
// "1-2-3" are refused. So are a number beyond 64 bits and a range that runs backwards, such as
// "7-3".
SeedRange ParseSeeds(const std::string& text) {
    const auto dash = text.find('-');
    const auto number = [&](std::string_view part) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || part.empty())
            throw CLI::ValidationError("--seeds", fmt::format("\"{}\" is not A-B with whole numbers", text));
        return value;
    };
    const std::string_view all(text);
    SeedRange range;
    range.first = number(all.substr(0, dash));
    range.last = dash == std::string::npos ? range.first : number(all.substr(dash + 1));
    if (range.last < range.first)
        throw CLI::ValidationError("--seeds", fmt::format("{} ends before it begins", text));
    return range;
}

struct Report {
    int seeds = 0;
    int matches = 0;
    std::map<std::string, int> faults;
    std::vector<Breach> failed;
    double wall_s = 0;
    /// Real time of one evening, on its own process.
    double seed_wall_mean_s = 0;
    double seed_wall_max_s = 0;
    double simulated_s = 0;

    void Members(auto& member) {
        member("seeds", seeds);
        member("matches", matches);
        member("faults", faults);
        member("failed", failed);
        member("wall_s", wall_s);
        member("seed_wall_mean_s", seed_wall_mean_s);
        member("seed_wall_max_s", seed_wall_max_s);
        member("simulated_s", simulated_s);
    }
};

// `seed_wall_mean_s` only gathers the sum here; it becomes a mean when `Soak` divides it after the
// last evening.
void Add(Report& report, const EveningReport& evening) {
    ++report.seeds;
    report.matches += evening.matches;
    for (const auto& [kind, count] : evening.faults) report.faults[kind] += count;
    report.failed.insert(report.failed.end(), evening.failed.begin(), evening.failed.end());
    report.seed_wall_mean_s += evening.wall_s;
    report.seed_wall_max_s = std::max(report.seed_wall_max_s, evening.wall_s);
    report.simulated_s += evening.simulated_s;
}

void Progress(std::uint64_t seed, const EveningReport& evening) {
    fmt::print(stderr, "railhead-sim soak: seed {} {} in {:.1f} s: {} matches, digest {}\n", seed,
               evening.failed.empty() ? "passed" : "FAILED", evening.wall_s, evening.matches, evening.digest);
}

/// One evening in a process of its own, so that evenings run side by side and a crash ends only its own.
class Worker {
public:
    Worker(std::uint64_t seed) : seed_(seed) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error(fmt::format("no pipe: {}", std::strerror(errno)));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order counts: standard output must take over the write end before the original
        // descriptors are closed.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        const std::string seeds = fmt::format("{}-{}", seed, seed);
        std::vector<std::string> words{"/proc/self/exe", "soak", "--seeds", seeds};
        std::vector<char*> argv;
        // These pointers lead into `words`, which must not change until the spawn call has
        // returned. The null after them marks the end of the list.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to let go of its write end. While any copy is open, the reading in
        // `Finish` would not come to an end, and children started later would inherit it.
        close(ends[1]);
        if (error != 0) {
            // A constructor that throws gets no destructor call, so the read end must be closed
            // here.
            close(ends[0]);
            throw std::runtime_error(fmt::format("could not start an evening: {}", std::strerror(error)));
        }
        out_ = ends[0];
    }
    ~Worker() {
        if (out_ >= 0) close(out_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    pid_t Pid() const { return pid_; }

    /// Once it has ended with `status`. Its report is small enough for the pipe to hold it all.
    EveningReport Finish(int status) {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(out_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        EveningReport evening;
        // The report is the last line that is not empty, and whatever was printed before it is
        // passed over. From "note\n{...}\n" this takes "{...}"; without any output it takes an
        // empty string.
        const auto end = text.find_last_not_of('\n');
        const auto start = end == std::string::npos ? std::string::npos : text.rfind('\n', end);
        const std::string last = end == std::string::npos
                                     ? std::string()
                                     : text.substr(start == std::string::npos ? 0 : start + 1,
                                                   end - (start == std::string::npos ? 0 : start + 1) + 1);
        const auto parsed = Json::Parse(last);
        // A child ended by a signal is believed only if its report names breaches; a report of
        // success from it is dropped and becomes a crash below. The exit code is not looked at
        // when there is a report, since an evening with breaches also ends with a failure code.
        if (parsed && FromJson(*parsed, evening) && (WIFEXITED(status) || evening.failed.size() > 0)) {
            for (Breach& breach : evening.failed) breach.seed = seed_;
            return evening;
        }
        const std::string how = WIFSIGNALED(status)
                                    ? fmt::format("ended by signal {}", WTERMSIG(status))
                                    : fmt::format("ended with {} and no report", WEXITSTATUS(status));
        // Clears whatever was parsed, the digest too. `Soak` takes the empty digest as the sign
        // that it must announce this evening itself.
        evening = {};
        evening.failed.push_back({.seed = seed_, .invariant = "nothing crashes", .detail = how});
        return evening;
    }

private:
    std::uint64_t seed_;
    pid_t pid_ = -1;
    int out_ = -1;
};

Outcome Soak(const Options& options) {
    const SeedRange range = ParseSeeds(options.seeds);
    const auto started = std::chrono::steady_clock::now();
    Report report;
    if (range.first == range.last) {
        // Alone, it runs here: a replay of a failed seed is the same evening, digest and all.
        const EveningReport evening = PlayEvening(range.first);
        Progress(range.first, evening);
        return {ToJson(evening), evening.failed.empty()};
    }
    std::map<pid_t, std::unique_ptr<Worker>> running;
    std::map<pid_t, std::uint64_t> seedOf;
    std::uint64_t next = range.first;
    bool more = true;
    while (more || !running.empty()) {
        while (more && std::ssize(running) < options.jobs) {
            auto worker = std::make_unique<Worker>(next);
            seedOf[worker->Pid()] = next;
            running.emplace(worker->Pid(), std::move(worker));
            // Compares before stepping on, so a range that ends at the highest 64-bit number stops
            // as well, where `next <= last` would never turn false. For 3-4, starting 3 leaves
            // more to do and starting 4 does not.
            more = next++ != range.last;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) {
            // A signal broke off the wait and no child has ended, so it simply waits again.
            if (errno == EINTR) continue;
            throw std::runtime_error(fmt::format("waiting for an evening: {}", std::strerror(errno)));
        }
        const auto found = running.find(ended);
        if (found == running.end()) continue;
        const EveningReport evening = found->second->Finish(status);
        // The evening has said how it went itself, unless it could not.
        if (evening.digest.empty()) Progress(seedOf[ended], evening);
        Add(report, evening);
        running.erase(found);
    }
    if (report.seeds > 0) report.seed_wall_mean_s /= report.seeds;
    report.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Children end in any order; this puts the breaches in the order of their seeds.
    std::ranges::sort(report.failed, {}, &Breach::seed);
    return {ToJson(report), report.failed.empty()};
}

}  // namespace

Run SoakCommand(CLI::App& command) {
    const auto options = std::make_shared<Options>();
    command.add_option("--seeds", options->seeds, "The evenings to play, one for each seed")
        ->type_name("A-B")
        ->required();
    command.add_option("--jobs", options->jobs, "Evenings played side by side, each in a process of its own")
        ->type_name("N")
        ->check(CLI::Range(1, 64));
    return [options] { return Soak(*options); };
}

}  // namespace railhead::sim
