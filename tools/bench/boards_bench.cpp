/*
 * Measures how long the accounts service takes to answer leaderboard requests over a store of many
 * players. Measure fills a store in a temporary folder, logs one extra player in through the
 * service, puts that player last on each board and times two kinds of request. The calls go
 * straight to the service's handler, so no network time is counted. The samples of the four boards
 * are pooled before the percentiles are taken.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

#include "base/log.h"
#include "base/random.h"
#include "base/record.h"
#include "base/temporary_folder.h"
#include "bench/bench.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/accounts_service.h"
#include "services/accounts/weeks.h"

namespace railhead::bench {
namespace {

namespace api = protocol::api;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultAccounts = 100'000;
constexpr int kAsks = 200;
constexpr const char* kBoards[] = {"Kills", "Wins", "Weekly_kills", "Weekly_wins"};

services::Moment Now() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

/// Accounts that have played for a while, each on every board and with a level.
void Fill(services::AccountStore& store, int accounts) {
    // The fixed seed gives the same ids and scores on each run with the same number of accounts,
    // so that runs can be compared.
    Random random(1);
    // One transaction spans the whole filling, instead of one for each of the six writes an
    // account takes.
    store.Transact(services::AccountStore::Access::Write, [&] {
        // The week comes from the same clock that Measure hands to the service, so the two agree
        // on which week the weekly boards belong to.
        store.PutStatisticsWeek(services::WeekOf(Now()));
        for (int index = 0; index < accounts; ++index) {
            const std::string id = fmt::format("{:016X}", random.Next());
            store.PutAccount({.id = id, .created = Now(), .displayName = fmt::format("Rider {}", index)});
            const int kills = random.Range(0, 50'000);
            const std::pair<const char*, int> statistics[] = {
                {"Kills", kills},
                {"Wins", kills / random.Range(5, 20)},
                {"Weekly_kills", random.Range(0, 600)},
                {"Weekly_wins", random.Range(0, 60)},
                {"Rank", random.Range(1, 21)},
            };
            for (const auto& [name, value] : statistics) store.PutStatistic(id, name, value);
        }
    });
}

/// One player's requests, answered by the service as the server answers them.
struct Caller {
    // Held by reference, so the service must outlive the caller. The session starts out default
    // and is replaced by the answer to the login, whose ticket then goes with the later requests.
    services::AccountsService& service;
    api::Session session;

    template <class Request>
    typename Request::Answer Ask(const Request& request) {
        const protocol::HttpResponse response = service.Handle({.path = std::string(Request::kPath),
                                                                .bearer = session.ticket,
                                                                .body = WriteRecord(request),
                                                                .peer = "bench"});
        // A refusal throws, so a failed request can't slip in among the samples as a fast one.
        if (response.status != 200)
            throw std::runtime_error(fmt::format("{} was refused: {}", Request::kPath, response.body));
        return *ReadRecord<typename Request::Answer>(response.body);
    }

    /// Milliseconds per request, from the request's bytes to the answer's record.
    template <class Request>
    std::vector<double> Time(const Request& request, std::size_t expected) {
        std::vector<double> samples;
        for (int ask = 0; ask < kAsks; ++ask) {
            const auto start = Clock::now();
            const auto answer = Ask(request);
            // The sample is taken before the size is checked. It covers writing the request,
            // handling it and reading the answer back.
            samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (answer.size() != expected)
                throw std::runtime_error(fmt::format("{} gave {} entries", Request::kPath, answer.size()));
        }
        return samples;
    }
};

Json Measure(int accounts) {
    // Declared before the store and the service, so it is destroyed after them and the store's
    // file is no longer in use when the folder goes.
    TemporaryFolder folder;
    const std::unique_ptr<services::AccountStore> store =
        services::OpenAccountStore(folder / services::kAccountsFile);
    log::Info("Filling the store with {} accounts", accounts);
    const auto filling = Clock::now();
    Fill(*store, accounts);
    const double fillSeconds = std::chrono::duration<double>(Clock::now() - filling).count();

    services::AccountsService service(*store, {.passwordCost = services::PasswordCost::Lowest()}, Now,
                                      protocol::SystemEntropy());
    Caller caller{service};
    caller.session = caller.Ask(api::LoginWithDevice{.deviceId = "bench", .createAccount = true});
    // Last on every board, where finding one's place costs most.
    for (const char* board : kBoards) store->PutStatistic(caller.session.playerId, board, -1);

    log::Info("Asking each board {} times", kAsks);
    std::vector<double> tops;
    std::vector<double> arounds;
    for (const char* board : kBoards) {
        std::ranges::move(caller.Time(api::GetLeaderboard{board, 20}, 20), std::back_inserter(tops));
        std::ranges::move(caller.Time(api::GetLeaderboardAroundPlayer{board, 1}, 1),
                          std::back_inserter(arounds));
    }
    const api::Leaderboard own = caller.Ask(api::GetLeaderboardAroundPlayer{"Kills", 1});
    // Positions count from 0, and the player comes on top of the filled accounts: with 100,000 of
    // those, the last position is 100,000. Anything else means the costly case was not what was
    // timed.
    if (own.at(0).position != accounts) throw std::runtime_error("The player is not last on the board.");

    return Json::Object({
        {"accounts", accounts},
        {"board_p50_ms", Rounded(Percentile(tops, 0.5), 3)},
        {"board_p99_ms", Rounded(Percentile(tops, 0.99), 3)},
        {"around_p50_ms", Rounded(Percentile(arounds, 0.5), 3)},
        {"around_p99_ms", Rounded(Percentile(arounds, 0.99), 3)},
        {"fill_s", Rounded(fillSeconds, 1)},
    });
}

}  // namespace

Run BoardsBench(CLI::App& command) {
    // Shared because the option is written when the command line is parsed, after this function
    // has returned. The returned function keeps the number alive and reads it only when run.
    const auto accounts = std::make_shared<int>(kDefaultAccounts);
    command.add_option("--accounts", *accounts, "How many, each on every board")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    return [accounts] { return Measure(*accounts); };
}

}  // namespace railhead::bench
