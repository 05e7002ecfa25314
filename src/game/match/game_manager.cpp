#include "game/match/game_manager.h"

namespace railhead {

void GameManager::OnCreate() {
    instance = this;
}

void GameManager::Start() {}

void GameManager::Update() {}

void GameManager::OnDisable() {}

void GameManager::OnReconnected() {}

}  // namespace railhead
