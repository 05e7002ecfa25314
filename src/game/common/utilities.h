#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/calendar.h"

namespace railhead {

/// A moment in the device's local time, as the match history and the booster store it.
struct NewDateTime {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;

    void Members(auto& member) {
        member("second", second);
        member("minute", minute);
        member("hour", hour);
        member("day", day);
        member("month", month);
        member("year", year);
    }
};

namespace Utilities {

/// 999, 1.50K, 2M.
std::string AbbreviateNumber(float number);

/// Lower-case letters and digits, from the runtime's random source.
std::string CreateRandomString(int length);
/// "user" and `length` digits from 0 to 8.
std::string GetRandomDisplayName(int length);

/// From 0 to 10, for a count of wins.
int GetGrade(int value);

/// Shows the notice of a ban that ends at `banTime` as an error toast.
void FormatBanTime(UtcTime banTime, std::string_view banReason);

/// What the device's clock shows, on a time line of its own: good for stored dates and their differences.
UtcTime LocalNow();
NewDateTime CreateNewDateTime(UtcTime dateTime);
/// Nothing when the record is not a date that exists.
std::optional<UtcTime> CreateDateTime(const NewDateTime& newDateTime);

}  // namespace Utilities
}  // namespace railhead
