/*
 * Turns the stored history text into matches and back, one record at a time, so that an unreadable
 * record does not take the others with it.
 */
#include "game/modes/history/combat_log_data.h"

#include "base/log.h"
#include "base/record.h"

namespace railhead {

SavedData SavedData::Parse(std::string_view text) {
    SavedData saved;
    const Result<Json> json = Json::Parse(text);
    if (!json || !(*json)["combatLogs"].IsArray()) {
        log::Warning("The match history cannot be read: {}", text);
        return saved;
    }
    for (const Json& item : (*json)["combatLogs"].Items()) {
        CombatLogData log;
        if (!item.IsObject() || !FromJson(item, log)) {
            log::Warning("A match of the history cannot be read: {}", item.Text());
            continue;
        }
        // Kept so that Text() can write the record back unchanged, with any members CombatLogData
        // does not name; ToJson would lose those.
        log.stored = item;
        saved.combatLogs.push_back(std::move(log));
    }
    return saved;
}

std::string SavedData::Text() const {
    Json logs = Json::List();
    for (const CombatLogData& log : combatLogs) logs.Add(log.stored ? *log.stored : ToJson(log));
    return Json::Object({{"combatLogs", std::move(logs)}}).Text();
}

}  // namespace railhead
