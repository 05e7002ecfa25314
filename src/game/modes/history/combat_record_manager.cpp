/*
 * Hands the statistics that PlayFabManager holds at Start to the CombatRecordUI, if both are
 * there; SetCombatRecordUI may be called again with newer figures to refill the same texts.
 */
#include "game/modes/history/combat_record_manager.h"

#include "game/backend/gateway/play_fab_manager.h"
#include "game/modes/history/combat_record_ui.h"

namespace railhead {

void CombatRecordManager::OnCreate() {
    if (!instance) instance = this;
}

void CombatRecordManager::Start() {
    if (PlayFabManager::instance) SetCombatRecordUI(PlayFabManager::instance->playerStatistics);
}

void CombatRecordManager::SetCombatRecordUI(const std::map<std::string, int, std::less<>>& statistics) {
    if (combatRecordUI) combatRecordUI->SetCombatRecordUI(statistics);
}

}  // namespace railhead
