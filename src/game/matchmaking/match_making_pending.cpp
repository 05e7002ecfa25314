// Stand-ins for what the match controller and the bots bring, so that matchmaking links and runs on its own.

#include "game/match/game_manager.h"
#include "game/modes/bots/bots_manager.h"

namespace railhead {

void GameManager::OnReconnected() {}

void BotsManager::CheckIsBot() {}

}  // namespace railhead
