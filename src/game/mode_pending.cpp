// Stand-ins for what neighbouring work defines, so that this branch links on its own.

#include "game/match/game_manager.h"
#include "game/match/ultimate_manager.h"

namespace railhead {

void GameManager::UpdateStatsToPlayFab(const std::string& /*winningTeam*/) {}

void GameManager::UpdateCombatLogs() {}

void UltimateManager::ActivateInfiniteUltimate() {}

}  // namespace railhead
