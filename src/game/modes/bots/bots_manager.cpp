#include "game/modes/bots/bots_manager.h"

#include "engine/core/object.h"

namespace railhead {

void BotsManager::OnCreate() {}

void BotsManager::OnPause(bool /*paused*/) {}

void BotsManager::CheckIsBot() {}

void BotsManager::ToggleGUI(bool state) {
    if (GUI) GUI->SetActive(state);
}

}  // namespace railhead
