#pragma once

// Numbers as text, always with a full stop whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace railhead {

/// With exactly `decimals` digits after the point; halves round away from zero, and there is no "-0".
std::string FormatFixed(double value, int decimals);
/// Padded with zeros to at least `digits` digits: 7 gives "07", -7 gives "-07".
std::string FormatPadded(std::int64_t value, int digits);
/// With a comma between thousands: "1,234,567".
std::string FormatGrouped(std::int64_t value);

/// The whole text as a number, allowing white space around it and a sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Truncates toward zero, saturating; not-a-number gives 0.
int ToInt(double value);
/// Rounds to the nearest integer, halves to the even one.
int RoundToInt(double value);
/// Truncates to an integer and wraps: 300.7 gives 44.
std::uint8_t ToByte(double value);

}  // namespace railhead
