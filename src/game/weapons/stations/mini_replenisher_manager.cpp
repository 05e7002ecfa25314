/*
 * Passes the HUD's placement buttons on to the local avatar, which does the spawning, cancelling
 * and destroying. The manager itself only checks isPlaceable and onGround and gives the placement
 * feedback.
 */
#include "game/weapons/stations/mini_replenisher_manager.h"

#include "game/match/player/player_manager.h"
#include "game/match/secondary_manager.h"

namespace railhead {

void MiniReplenisherManager::SpawnReplenisherBlueprint() {
    // Showing a preview asks for a living avatar; the other actions take LocalAvatar.
    PlayerManager* avatar = LocalLivingAvatar();
    if (!avatar || !isPlaceable) return;
    avatar->SpawnReplenisherBlueprint();
    PlacementFeedback();
}

// Only on a clear spot, as the second press of the item's own button.
void MiniReplenisherManager::SpawnReplenisher() {
    PlayerManager* avatar = LocalAvatar();
    if (!isPlaceable || !avatar || !onGround) return;
    avatar->SpawnReplenisher();
    PlacementFeedback();
}

void MiniReplenisherManager::CancelReplenisherBlueprint(bool playSounds) {
    if (PlayerManager* avatar = LocalAvatar()) avatar->CancelReplenisherBlueprint();
    if (playSounds) PlacementFeedback();
}

void MiniReplenisherManager::DestoryReplenisher() {
    if (PlayerManager* avatar = LocalAvatar()) avatar->DestroyReplenisher();
}

// Hands out the address of the manager's own flag, the one SpawnReplenisher reads, or null while
// either manager is missing.
bool* MiniReplenisherBlueprint::OnGround() const {
    const SecondaryManager* secondary = SecondaryManager::instance.Get();
    MiniReplenisherManager* manager = secondary ? secondary->miniReplenisherManager.Get() : nullptr;
    return manager ? &manager->onGround : nullptr;
}

}  // namespace railhead
