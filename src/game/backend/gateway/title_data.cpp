/*
 * Looks up the operator's values in the gateway's `titleData` table and turns their text into
 * typed values. `Text` fetches the raw string; `Integer`, `Number` and `Range` go through `Read`,
 * which passes that string to the parser they name and logs what the parser refuses.
 */
#include "game/backend/gateway/title_data.h"

#include <cmath>
#include <limits>

#include "base/log.h"
#include "base/numbers.h"
#include "base/record.h"
#include "game/backend/gateway/play_fab_manager.h"

namespace railhead::title {
namespace {

template <class Value>
std::optional<Value> Read(std::string_view key, std::optional<Value> (*parse)(std::string_view)) {
    const std::optional<std::string> text = Text(key);
    // A key with empty text is treated as unset, without a warning.
    if (!text || text->empty()) return {};
    const std::optional<Value> value = parse(*text);
    if (!value) log::Warning("The title data's \"{}\" cannot be read: {}", key, *text);
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> number = ParseDouble(text);
    // The negated comparison also refuses NaN, for which a plain `>` would be false. 1e39 is
    // refused too, as float ends near 3.4e38 and the cast below needs a value in range.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return {};
    return static_cast<float>(*number);
}

std::optional<DamageConfig> ParseRange(std::string_view text) {
    const auto range = ReadRecord<DamageConfig>(text);
    return range ? std::optional(*range) : std::nullopt;
}

}  // namespace

std::optional<std::string> Text(std::string_view key) {
    if (!PlayFabManager::instance) return {};
    const auto& values = PlayFabManager::instance->titleData;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> Integer(std::string_view key) {
    return Read(key, ParseInt);
}

std::optional<float> Number(std::string_view key) {
    return Read(key, ParseFloat);
}

std::optional<DamageConfig> Range(std::string_view key) {
    return Read(key, ParseRange);
}

}  // namespace railhead::title
