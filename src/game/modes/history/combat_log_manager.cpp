/*
 * Keeps the signed-in account's recent matches in memory, reads them from and writes them to
 * PlayFabManager, and shows them as rows while the list is open. loadedFor_ ties the matches to
 * one account: Load sets it, Clear empties it and Save writes only when it still equals the
 * current PlayFabId. The rows follow the matches through rowsBuilt_, which Update compares with
 * the visible state each frame.
 */
#include "game/modes/history/combat_log_manager.h"

#include "base/log.h"
#include "engine/core/runtime.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/modes/history/combat_log_ui.h"

namespace railhead {

void CombatLogManager::OnCreate() {
    if (!instance) instance = this;
}

void CombatLogManager::Start() {
    // Load discards the list first, so a list that is already filled is left alone.
    if (instance == this && PlayFabManager::instance && activeCombatLogs.empty()) Load();
}

void CombatLogManager::OnPause(bool paused) {
    if (paused) Save();
}

bool CombatLogManager::HoldsCurrentAccount() const {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    // An empty loadedFor_ is refused by itself, as it would otherwise equal a PlayFabId that is
    // still empty.
    return gateway && !loadedFor_.empty() && loadedFor_ == gateway->PlayFabId;
}

void CombatLogManager::Update() {
    const bool shown = combatLogContent && combatLogContent->IsActive();
    // DropRows also clears the flag, so a Load while the list is open has its rows built again at
    // the next Update.
    if (shown && !rowsBuilt_) {
        for (const CombatLogData& log : activeCombatLogs) BuildRow(log);
        rowsBuilt_ = true;
    } else if (!shown && rowsBuilt_) {
        DropRows();
    }
}

void CombatLogManager::DropRows() {
    for (const Ref<CombatLogUI>& row : activeCombatLogUIs) {
        if (row) row->GetObject().Destroy();
    }
    activeCombatLogUIs.clear();
    rowsBuilt_ = false;
}

void CombatLogManager::Clear() {
    DropRows();
    activeCombatLogs.clear();
    loadedFor_.clear();
    SetPlaceholder(true);
}

void CombatLogManager::Load() {
    Clear();
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    // Until the account's data is in, an empty list would overwrite the stored one.
    if (!gateway || gateway->PlayFabId.empty() || !gateway->getPlayerData) return;
    loadedFor_ = gateway->PlayFabId;
    if (const std::optional<std::string> stored = gateway->Record(records::kCombatLogs)) {
        activeCombatLogs = std::move(SavedData::Parse(*stored).combatLogs);
        SetPlaceholder(activeCombatLogs.empty());
    }
    // A newcomer who has not done the tutorial is offered it.
    const std::optional<std::string> tutorial = gateway->Record(records::kTutorial);
    if (activeCombatLogs.empty() && (!tutorial || *tutorial == "false") && PersistentMenuManager::instance)
        Show(PersistentMenuManager::instance->WelcomePanel2, true);
}

void CombatLogManager::AddCombatLog(std::string outcome, UtcTime dateTime, float gameTime,
                                    std::vector<PlayerData> players) {
    // The history in hand may be another account's, or not read yet.
    if (PlayFabManager::instance && !HoldsCurrentAccount()) Load();
    SetPlaceholder(false);
    // With ten in hand the oldest goes, so the new one makes ten again. Both lists are oldest
    // first, so their fronts are the same match.
    if (activeCombatLogs.size() >= kMostLogs) {
        if (!activeCombatLogUIs.empty()) {
            if (activeCombatLogUIs.front()) activeCombatLogUIs.front()->GetObject().Destroy();
            activeCombatLogUIs.erase(activeCombatLogUIs.begin());
        }
        activeCombatLogs.erase(activeCombatLogs.begin());
    }
    CombatLogData log{.outcome = std::move(outcome),
                      .dateTime = Utilities::CreateNewDateTime(dateTime),
                      .gameTime = gameTime,
                      .players = std::move(players)};
    // Without built rows nothing is made here: Update builds this match's row along with the
    // others when the list is shown.
    if (rowsBuilt_) BuildRow(log);
    activeCombatLogs.push_back(std::move(log));
    Save();
}

void CombatLogManager::Save() {
    if (!HoldsCurrentAccount()) return;
    PlayFabManager::instance->UpdateCombatLogs(SavedData{activeCombatLogs}.Text());
}

void CombatLogManager::BuildRow(const CombatLogData& log) {
    if (!combatLogTemplate || !combatLogContent) return;
    Object& made =
        GetRuntime().Instantiate("CombatLog", combatLogTemplate, {.parent = combatLogContent.Get()});
    // Each row goes on top of those before it, so building from the oldest on leaves the newest
    // first on screen.
    made.SetSiblingIndex(0);
    made.SetActive(true);
    const Ref<CombatLogUI> row = made.Get<CombatLogUI>();
    if (!row) return;
    row->Fill(log);
    activeCombatLogUIs.push_back(row);
}

void CombatLogManager::SetPlaceholder(bool shown) {
    if (placeholder) placeholder->SetActive(shown);
}

}  // namespace railhead
