#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/value.h"

namespace railhead::services {

/// One test of one room property. An absent or non-numeric value fails every test but IsNull.
struct FilterCondition {
    enum class Test { IsNull, Between, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    std::string key;
    Test test = Test::IsNull;
    double operand = 0;
    double upperBound = 0;  ///< Between only; both ends are included.

    /// Takes null for an absent value.
    bool Holds(const protocol::Value* value) const;
};

/// Conditions that must all hold.
using FilterAlternative = std::vector<FilterCondition>;

/// Alternatives, to be tried in order.
using Filter = std::vector<FilterAlternative>;

/// Reads text such as "C8 IS NULL AND C4 BETWEEN 0 AND 10; C4 >= 0". A blank text gives one alternative
/// without conditions; anything outside the grammar gives nothing.
std::optional<Filter> ParseFilter(std::string_view text);

}  // namespace railhead::services
