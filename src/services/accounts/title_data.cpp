/*
 * Loads the shipped catalog and title data, then builds what clients are told at a given moment.
 * Loading throws at a table that can't be parsed, so no half-filled content is handed out. Each
 * later call works on a copy of the loaded texts: the week's rotation replaces the shipped
 * achievements first, and the store's overrides go on last, so an override of the same key wins.
 */
#include "services/accounts/title_data.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/record.h"
#include "services/accounts/weeks.h"

namespace railhead::services {
namespace {

constexpr const char* kAchievementsKey = "achievements_weekly_v2";
constexpr std::string_view kAchievementList = "weeklyAchievements";
constexpr std::string_view kInRotation = "inRotation";

template <class Value>
std::map<std::string, Value> ReadTable(const std::filesystem::path& file) {
    const auto table = ReadRecord<std::map<std::string, Value>>(*ReadFile(file));
    if (!table) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), table.Message()));
    return *table;
}

/// The shipped record is that of week 1. Each week its choice moves on through the list by its own length.
std::string AchievementsOfWeek(const std::string& shipped, int week) {
    Json record = Json::Parse(shipped).ValueOr({});
    const Json::Array pool = record[kAchievementList].Items();
    const auto size = std::ssize(pool);
    const auto step =
        std::ranges::count_if(pool, [](const Json& entry) { return entry[kInRotation].Bool(); });

    // Flags are read from `pool` and written to this copy; moving them within one list would
    // overwrite flags not yet read.
    Json::Array entries = pool;
    for (std::ptrdiff_t index = 0; index < size; ++index) {
        // With 10 entries, 3 of them in rotation, week 2 moves index 8 to (8 + 3) % 10 = 1. The
        // second `+ size` keeps the index from going negative in weeks before the first. An empty
        // list skips the loop, so there is no division by zero.
        const auto moved = ((index + (week - 1) * step) % size + size) % size;
        entries[moved].Set(kInRotation, pool[index][kInRotation]);
    }
    record.Set("reset", fmt::format("week-{}", week));
    record.Set(kAchievementList, std::move(entries));
    return record.Text();
}

}  // namespace

TitleContent TitleContent::Load(const std::filesystem::path& assetFolder) {
    TitleContent content{.catalog = ReadTable<std::int32_t>(assetFolder / "catalog.json")};
    // Clients get texts only, but the file may hold JSON as such.
    for (const auto& [key, value] : ReadTable<Json>(assetFolder / "title_data.json")) {
        content.titleData[key] = value.IsString() ? value.String() : value.Text();
    }
    return content;
}

TextMap CurrentTitleData(const TitleContent& content, AccountStore& store, Moment now) {
    TextMap data = content.titleData;
    if (const auto shipped = data.find(kAchievementsKey); shipped != data.end()) {
        shipped->second = AchievementsOfWeek(shipped->second, WeekOf(now));
    }
    for (const auto& [key, value] : store.TitleOverrides()) data[key] = value;
    return data;
}

}  // namespace railhead::services
