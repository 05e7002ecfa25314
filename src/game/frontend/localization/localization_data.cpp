/*
 * Reads a language file into a table of texts by key, and reports a failure in the table's
 * `problem`.
 */
#include "game/frontend/localization/localization_data.h"

#include "base/record.h"
#include "engine/core/assets.h"

namespace railhead {

StringTable StringTable::Load(Assets& assets, std::string_view fileName) {
    const std::string path = fmt::format("languages/{}", fileName);
    if (!assets.Has(path)) return {.problem = "there is no such language file"};
    const Result<LocalizationData> data = ReadRecord<LocalizationData>(assets.Read(path));
    if (!data) return {.problem = data.Message()};

    StringTable table;
    for (const auto& [key, value] : data->items) {
        // The first text of a key wins: keys a, b, a, c give the texts of a and b, and a problem.
        if (table.texts.emplace(key, value).second) continue;
        table.problem = fmt::format("the key \"{}\" is repeated", key);
        break;
    }
    return table;
}

}  // namespace railhead
