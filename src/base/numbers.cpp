/*
 * Formats and parses numbers without regard to the locale, and narrows doubles to integers. Both
 * parsers share one template, and both narrowing helpers go through `ToInt`, because casting a
 * double that does not fit is undefined.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace railhead {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // For blank text both searches find nothing, which leaves it empty, and `from_chars` then
    // refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // `from_chars` accepts no plus sign. "+5" loses it and reads as 5; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses leftovers, as in "12px", and values out of range, such as "3000000000" for an int.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded beforehand because fmt takes exact ties to the even digit: 0.125 with two decimals
    // would give "0.12", not "0.13".
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatPadded(std::int64_t value, int digits) {
    // The width includes the minus sign, hence one more for negative values.
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::ptrdiff_t firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so insertions do not shift the places still to come. "-123456" gets
    // a comma at 4 and stops at 1, right after the sign.
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(ToInt(value));
}

}  // namespace railhead
