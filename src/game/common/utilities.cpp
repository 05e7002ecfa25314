/*
 * Helpers for short numbers, random names, grades, ban notices and local dates; time and
 * randomness come from the current runtime.
 */
#include "game/common/utilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "engine/core/runtime.h"
#include "game/frontend/dialogs/feedback_manager.h"

namespace railhead::Utilities {
namespace {

struct Abbreviation {
    float size;
    const char* suffix;
};

// Largest first, because AbbreviateNumber takes the first size that fits.
constexpr std::array<Abbreviation, 4> abbrevations{{{1e12f, "T"}, {1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}}};
// Must stay ascending for the binary search in GetGrade.
constexpr std::array kWinsForGrade{10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};

// Seven significant digits without trailing zeros, so 2.0 gives 2.
std::string SevenDigits(double number) {
    return fmt::format("{:.7g}", number);
}

std::string RandomText(std::string_view symbols, int length) {
    std::string text;
    // A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i) text += Runtime::Current().GetRandom().Pick(symbols);
    return text;
}

std::string TimeLeft(std::chrono::milliseconds left) {
    using namespace std::chrono;
    const double totalSeconds = duration<double>(left).count();
    // Whole days are taken off first, so parts holds the hours of the last, incomplete day: 50
    // hours read 2d 2h.
    const hh_mm_ss parts(left % days(1));
    if (left > days(1)) return fmt::format("{}d {}h", left / days(1), parts.hours().count());
    if (left > hours(1)) return fmt::format("{}h {}m", parts.hours().count(), parts.minutes().count());
    if (left >= minutes(1)) return FormatFixed(totalSeconds / 60, 0) + "m";
    return FormatFixed(totalSeconds, 0) + "s";
}

}  // namespace

std::string AbbreviateNumber(float number) {
    for (const auto& [size, suffix] : abbrevations) {
        // The size is compared without the sign, so -1500 becomes -1.50K.
        if (std::abs(number) < size) continue;
        // Going through seven decimal digits hides the error of a float that is meant to be a round number.
        const double quotient = ParseDouble(SevenDigits(number / size)).value_or(0);
        return (quotient == std::trunc(quotient) ? SevenDigits(quotient) : FormatFixed(quotient, 2)) + suffix;
    }
    return SevenDigits(number);
}

std::string CreateRandomString(int length) {
    return RandomText("abcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::string GetRandomDisplayName(int length) {
    return "user" + RandomText("012345678", length);
}

int GetGrade(int value) {
    // Counts the thresholds at or below the value: 9 wins give 0, 10 give 1, and 10000 or more
    // give 10.
    return static_cast<int>(std::ranges::upper_bound(kWinsForGrade, value) - kWinsForGrade.begin());
}

void FormatBanTime(UtcTime banTime, std::string_view banReason) {
    const std::string time = TimeLeft(banTime - Runtime::Current().GetCalendar().Now());
    FeedbackManager::instance->ErrorMessage(
        fmt::format("this account is currently banned\n (Reason: {} , Expires: {})", banReason, time));
}

UtcTime LocalNow() {
    const Calendar& calendar = Runtime::Current().GetCalendar();
    // The offset is added to the moment itself, so the result must not be compared with the
    // calendar's own Now. With an offset of two hours, 10:00 becomes 12:00.
    return calendar.Now() + calendar.utcOffset;
}

NewDateTime CreateNewDateTime(UtcTime dateTime) {
    const DateTime date = ToDateTime(dateTime);
    return {date.second, date.minute, date.hour, date.day, date.month, date.year};
}

std::optional<UtcTime> CreateDateTime(const NewDateTime& newDateTime) {
    // The names bind by position, in the member order of NewDateTime, and ToUtcTime takes the year
    // first. Reordering the members would swap values without a compile error.
    const auto& [second, minute, hour, day, month, year] = newDateTime;
    return ToUtcTime({year, month, day, hour, minute, second});
}

}  // namespace railhead::Utilities
