/*
 * Gates the local player's turret presses with a cool-down and hands the accepted ones to the
 * avatar. ReactivateSentryButton closes the gate, and Update refills the button and opens it
 * again. The preview shares the manager's onGround flag through a pointer.
 */
#include "game/weapons/sentries/sentry_gun_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/secondary_manager.h"

namespace railhead {

void SentryGunManager::SpawnSentryBlueprint() {
    PlayerManager* avatar = LocalLivingAvatar();
    if (!avatar || !isPlaceable) return;
    avatar->SpawnSentryBlueprint();
    PlacementFeedback();
}

// Neither the spot nor the cool-down is checked here: the button places wherever the preview stands.
void SentryGunManager::SpawnSentry() {
    PlayerManager* avatar = LocalAvatar();
    if (!isPlaceable || !avatar) return;
    avatar->SpawnSentry();
    PlacementFeedback();
}

// Neither spawn method closes the gate; this call does. Calling it during a cool-down starts the
// three seconds again.
void SentryGunManager::ReactivateSentryButton() {
    isPlaceable = false;
    remaining_ = kCoolDown;
    const ControlsManager* controls = ControlsManager::instance.Get();
    if (controls && controls->StandardButtonProgress) controls->StandardButtonProgress->fillAmount = 0;
}

void SentryGunManager::Update() {
    if (isPlaceable) return;
    remaining_ -= DeltaTime();
    const ControlsManager* controls = ControlsManager::instance.Get();
    // With 0.75 s of the 3 left, the fill is 1 - 0.25 = 0.75. The last step takes the remainder
    // below zero, hence the cap at 1.
    if (controls && controls->StandardButtonProgress)
        controls->StandardButtonProgress->fillAmount = std::min(1 - remaining_ / kCoolDown, 1.0f);
    if (remaining_ < 0) isPlaceable = true;
}

void SentryGunManager::CancelSentryBlueprint(bool uisounds) {
    if (PlayerManager* avatar = LocalAvatar()) avatar->CancelSentryBlueprint();
    if (uisounds) PlacementFeedback();
}

void SentryGunManager::DestorySentry() {
    if (PlayerManager* avatar = LocalAvatar()) avatar->DestorySentry();
}

// Points into the manager itself, so a write through it changes the shared flag. Null when either
// manager is absent.
bool* SentryGunBlueprint::OnGround() const {
    const SecondaryManager* secondary = SecondaryManager::instance.Get();
    SentryGunManager* manager = secondary ? secondary->sentryGunManager.Get() : nullptr;
    return manager ? &manager->onGround : nullptr;
}

}  // namespace railhead
