/*
 * Converts between UTC time points, calendar fields and ISO 8601 text. Formatting goes through
 * ToDateTime and parsing through ToUtcTime, which holds the range checks for both callers' dates
 * and parsed text. DateTime counts whole seconds, so milliseconds do not survive a round trip.
 */
#include "base/calendar.h"

#include <fmt/format.h>

#include <ctime>

namespace railhead {

using namespace std::chrono;

UtcTime SystemTime() {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving time when that is in force: two hours ahead of UTC gives
    // 7200.
    return seconds(local.tm_gmtoff);
}

DateTime ToDateTime(UtcTime time) {
    // Rounding down, not towards zero, keeps times before 1970 right: one second before the epoch
    // falls on 1969-12-31, with 86,399 seconds left over, or 23:59:59.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

std::optional<UtcTime> ToUtcTime(const DateTime& date) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(date.year, 1, 9999) || !within(date.month, 1, 12) || !within(date.day, 1, 31)) return {};
    if (!within(date.hour, 0, 23) || !within(date.minute, 0, 59) || !within(date.second, 0, 59)) return {};

    const year_month_day midnight = year(date.year) / date.month / date.day;
    // The ranges above let through days that a month lacks, such as 2026-02-29; this refuses them.
    if (!midnight.ok()) return {};
    return sys_days(midnight) + hours(date.hour) + minutes(date.minute) + seconds(date.second);
}

std::string FormatIso8601(UtcTime time) {
    const DateTime date = ToDateTime(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", date.year, date.month, date.day, date.hour,
                       date.minute, date.second);
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto fits = [&](char c, char shape) { return shape == '0' ? isDigit(c) : c == shape; };
    // The comparison also covers the length, so text shorter than 19 characters ends here and the
    // substr below cannot throw.
    if (!std::ranges::equal(text.substr(0, kShape.size()), kShape, fits)) return {};

    std::string_view rest = text.substr(kShape.size());
    if (rest.ends_with('Z')) rest.remove_suffix(1);
    // A fraction needs at least one digit and is then dropped: ".750" passes, "." does not. An
    // offset such as "+02:00" is refused.
    const bool isFraction = rest.size() > 1 && rest[0] == '.' && std::ranges::all_of(rest.substr(1), isDigit);
    if (!rest.empty() && !isFraction) return {};

    const auto number = [&](std::size_t start, std::size_t size) {
        return std::stoi(std::string(text.substr(start, size)));
    };
    return ToUtcTime({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

}  // namespace railhead
