/*
 * Parses the text of a room filter and tests property values against the resulting conditions.
 * ParseFilter splits the text at semicolons into alternatives, and FilterReader takes the
 * conditions of each, joined by AND, off the front of the remaining text. A keyword or sign that
 * doesn't match leaves everything but leading spaces in place, so several can be tried in turn.
 * Other failed pieces may be half taken, so they end the whole parse.
 */
#include "services/rooms/filter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace railhead::services {
namespace {

using Test = FilterCondition::Test;

// Checked before any reading, which bounds the number of conditions one filter can hold.
constexpr std::size_t kMaxFilterBytes = 512;

// Longer signs come first, so that "<=" is not read as "<".
constexpr std::array<std::pair<std::string_view, Test>, 7> kComparisons{{
    {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual},
    {"<>", Test::NotEqual},
    {"!=", Test::NotEqual},
    {"<", Test::Less},
    {">", Test::Greater},
    {"=", Test::Equal},
}};

// Takes an unsigned char because `isalnum` is undefined for negative values, which a plain char
// above 127 may have.
bool IsWordLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
}

/// Takes the pieces of a filter off the front of its text.
class FilterReader {
public:
    explicit FilterReader(std::string_view text) : rest_(text) {}

    bool AtEnd() {
        SkipSpaces();
        return rest_.empty();
    }

    bool TakeSign(std::string_view sign) {
        SkipSpaces();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    std::optional<FilterAlternative> TakeAlternative() {
        FilterAlternative conditions;
        // In "C4 BETWEEN 0 AND 10 AND C5 = 1" the first AND is taken by TakeTest as part of the
        // range, and only the second one reaches this loop.
        do {
            FilterCondition& condition = conditions.emplace_back();
            if (!TakeKey(condition.key) || !TakeTest(condition)) return std::nullopt;
        } while (TakeKeyword("AND"));
        return conditions;
    }

private:
    // Text of spaces alone gives `npos`, which `min` turns into the full length.
    void SkipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    std::string_view NextWord() {
        SkipSpaces();
        return {rest_.begin(), std::ranges::find_if_not(rest_, IsWordLetter)};
    }

    bool TakeKeyword(std::string_view keyword) {
        const auto upper = [](unsigned char letter) { return std::toupper(letter); };
        // Compares the whole next word, so "ISNULL" is not taken for "IS". Only the text is raised
        // to upper case; `keyword` must be passed that way already.
        if (!std::ranges::equal(NextWord(), keyword, {}, upper)) return false;
        rest_.remove_prefix(keyword.size());
        return true;
    }

    bool TakeKey(std::string& key) {
        key = NextWord();
        rest_.remove_prefix(key.size());
        // A name may hold digits but not start with one: "C4" passes, "4C" does not.
        return !key.empty() && !std::isdigit(static_cast<unsigned char>(key.front()));
    }

    bool TakeNumber(double& number) {
        SkipSpaces();
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        // `from_chars` also accepts "inf" and "nan", which the finite test refuses. A number too
        // large for a double, such as 1e999, fails by its error code.
        return error == std::errc{} && std::isfinite(number);
    }

    bool TakeTest(FilterCondition& condition) {
        if (TakeKeyword("IS")) {
            condition.test = Test::IsNull;
            return TakeKeyword("NULL");
        }
        if (TakeKeyword("BETWEEN")) {
            condition.test = Test::Between;
            return TakeNumber(condition.operand) && TakeKeyword("AND") && TakeNumber(condition.upperBound);
        }
        for (const auto& [sign, test] : kComparisons) {
            if (!TakeSign(sign)) continue;
            condition.test = test;
            return TakeNumber(condition.operand);
        }
        return false;
    }

    std::string_view rest_;
};

}  // namespace

bool FilterCondition::Holds(const protocol::Value* value) const {
    const std::optional<double> number = value ? value->Number() : std::nullopt;
    // Without a number only an absent value under IsNull holds. A text value fails even that, and
    // an absent one also fails NotEqual, so "C4 <> 5" rejects a room without C4.
    if (!number) return test == Test::IsNull && !value;
    switch (test) {
        case Test::IsNull:
            return false;
        case Test::Between:
            return operand <= *number && *number <= upperBound;
        case Test::Equal:
            return *number == operand;
        case Test::NotEqual:
            return *number != operand;
        case Test::Less:
            return *number < operand;
        case Test::LessOrEqual:
            return *number <= operand;
        case Test::Greater:
            return *number > operand;
        case Test::GreaterOrEqual:
            return *number >= operand;
    }
    return false;
}

std::optional<Filter> ParseFilter(std::string_view text) {
    if (text.size() > kMaxFilterBytes) return std::nullopt;
    FilterReader reader(text);
    // One alternative without conditions, which holds for any room; an empty filter would offer
    // nothing to try.
    if (reader.AtEnd()) return Filter(1);

    Filter filter;
    // A closing semicolon is allowed: "C4 >= 0;" gives one alternative. An empty one in the
    // middle, as in "C4 >= 0;;C5 = 1", is refused because no key follows.
    do {
        std::optional<FilterAlternative> alternative = reader.TakeAlternative();
        if (!alternative) return std::nullopt;
        filter.push_back(std::move(*alternative));
    } while (reader.TakeSign(";") && !reader.AtEnd());
    // Catches leftovers such as the second test in "C4 = 1 C5 = 2", where the AND is missing.
    if (!reader.AtEnd()) return std::nullopt;
    return filter;
}

}  // namespace railhead::services
