#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace railhead {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// A date and a time of day, in no particular zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The computer's own time. Only programs ask for it; everything below them is told the time.
UtcTime SystemTime();
/// How far the computer's time zone is ahead of UTC now.
std::chrono::seconds SystemUtcOffset();

DateTime ToDateTime(UtcTime time);
/// Nothing for a date or time of day that does not exist, or a year outside 1 to 9999.
std::optional<UtcTime> ToUtcTime(const DateTime& date);

/// "2026-01-31T18:05:00Z".
std::string FormatIso8601(UtcTime time);
/// Reads that form, with or without a fraction of a second and the "Z".
std::optional<UtcTime> ParseIso8601(std::string_view text);

}  // namespace railhead
