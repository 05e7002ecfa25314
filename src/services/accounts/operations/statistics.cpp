#include "services/accounts/operations/statistics.h"

#include <algorithm>
#include <limits>

#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/names.h"
#include "services/accounts/routes.h"
#include "services/accounts/weeks.h"

namespace railhead::services {
namespace {

constexpr const char* kRank = "Rank";
constexpr const char* kKillstreak = "Killstreak";
constexpr std::size_t kMaxStatistics = 64;
constexpr int kMaxResults = 100;

api::Error WrongResultCount() {
    return InvalidInput("A leaderboard gives 1 to 100 entries at a time");
}

api::Error NotYours() {
    return {api::ErrorCode::Forbidden, "Only their owner may change statistics"};
}

std::int32_t Combine(const std::string& name, std::int32_t stored, std::int32_t sent) {
    if (name == kRank) return sent;
    if (name == kKillstreak) return std::max(stored, sent);
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{stored} + sent;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

Outcome<api::Done> SetPlayerStatistics(RequestContext& context,
                                       const api::function::SetPlayerStatistics& request) {
    if (request.playerId != context.caller.id) return NotYours();
    if (!IsIdentifier(request.key)) return InvalidInput("That is not the name of a statistic");
    auto statistics = context.store.Statistics(request.playerId);
    const std::int32_t stored = statistics[request.key];
    if (statistics.size() > kMaxStatistics) return InvalidInput("This account has too many statistics");
    context.store.PutStatistic(request.playerId, request.key, Combine(request.key, stored, request.value));
    return api::Done{};
}

Outcome<api::Done> SetPlayerRank(RequestContext& context, const api::function::SetPlayerRank& request) {
    if (request.playerId != context.caller.id) return NotYours();
    if (request.statistics.size() != 1 || request.statistics[0].name != kRank) {
        return InvalidInput("This function sets the statistic Rank and no other");
    }
    context.store.PutStatistic(request.playerId, kRank, request.statistics[0].value);
    return api::Done{};
}

Outcome<api::Statistics> GetStatistics(RequestContext& context, const api::GetStatistics&) {
    return StatisticsOf(context, context.caller.id);
}

Outcome<api::Statistics> GetPlayerStatistics(RequestContext& context,
                                             const api::function::GetPlayerStatistics& request) {
    if (!context.store.FindAccount(AccountKey::Id, request.playerId)) return NoSuchAccount();
    return StatisticsOf(context, request.playerId);
}

/// The entries of a stretch of a board, the first of which is at `position`.
api::Leaderboard EntriesOf(RequestContext& context, const std::vector<Score>& scores, int position) {
    api::Leaderboard board;
    for (const Score& score : scores) {
        board.push_back(
            {.playerId = score.accountId,
             .displayName = context.store.FindAccount(AccountKey::Id, score.accountId).value().displayName,
             .position = position++,
             .statValue = score.value,
             .statistics = StatisticsOf(context, score.accountId)});
    }
    return board;
}

Outcome<api::Leaderboard> GetLeaderboard(RequestContext& context, const api::GetLeaderboard& request) {
    if (request.maxResults < 1 || request.maxResults > kMaxResults) return WrongResultCount();
    return EntriesOf(context, context.store.Scores(request.statisticName, 0, request.maxResults), 0);
}

/// The entries that have the caller in their middle, as far as the top of the board allows.
Outcome<api::Leaderboard> GetLeaderboardAroundPlayer(RequestContext& context,
                                                     const api::GetLeaderboardAroundPlayer& request) {
    const int count = request.maxResults;
    if (count < 1 || count > kMaxResults) return WrongResultCount();
    const std::string& name = request.statisticName;
    const auto own = context.store.Statistics(context.caller.id);
    if (!own.contains(name)) return api::Leaderboard{};
    const Score caller{context.caller.id, own.at(name)};
    const int position = context.store.ScoresAhead(name, caller);
    const std::vector<Score> stretch = context.store.ScoresAround(name, caller, (count - 1) / 2, count);
    const int ahead =
        static_cast<int>(std::ranges::find(stretch, caller.accountId, &Score::accountId) - stretch.begin());
    return EntriesOf(context, stretch, position - ahead);
}

}  // namespace

api::Statistics StatisticsOf(RequestContext& context, const std::string& accountId) {
    api::Statistics statistics;
    for (const auto& [name, value] : context.store.Statistics(accountId)) {
        const bool weekly = std::ranges::count(kWeeklyStatistics, name) > 0;
        statistics.push_back({.name = name, .value = value, .version = weekly ? WeekOf(context.now) : 0});
    }
    return statistics;
}

void AddStatisticRoutes(Routes& routes) {
    routes.Add(Route::Kind::Write, SetPlayerStatistics);
    routes.Add(Route::Kind::Write, SetPlayerStatistics, api::function::IncrementPlayerStatistics::kPath);
    routes.Add(Route::Kind::Write, SetPlayerRank);
    routes.Add(Route::Kind::Read, GetStatistics);
    routes.Add(Route::Kind::Read, GetPlayerStatistics);
    routes.Add(Route::Kind::Read, GetLeaderboard);
    routes.Add(Route::Kind::Read, GetLeaderboardAroundPlayer);
}

}  // namespace railhead::services
