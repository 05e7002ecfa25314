#include "game/match/ultimate_manager.h"

namespace railhead {

// PENDING(ultimate): the charge is counted; its button, its mode and the endless ultimate come next.

void UltimateManager::OnCreate() {
    instance = this;
}

void UltimateManager::AddUltimateProgress(int amount) {
    if (ultimateProgress < maxProgress) ultimateProgress += amount;
}

void UltimateManager::ActivateUltimateButton(bool activate) {
    alive_ = activate;
}

void UltimateManager::ActivateUltimate() {}

void UltimateManager::DeactivateUltimate() {}

void UltimateManager::ActivateInfiniteUltimate() {}

}  // namespace railhead
