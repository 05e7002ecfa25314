#include "game/weapons/sentries/sentry_gun_manager.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/secondary_manager.h"

namespace railhead {
namespace {

PlayerManager* LocalAvatar() {
    const GameManager* game = GameManager::instance.Get();
    return game && game->localPlayer ? game->localPlayer->Get<PlayerManager>().Get() : nullptr;
}

SentryGunManager* Manager() {
    const SecondaryManager* secondary = SecondaryManager::instance.Get();
    return secondary ? secondary->sentryGunManager.Get() : nullptr;
}

}  // namespace

void SentryGunManager::Feedback() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

void SentryGunManager::SpawnSentryBlueprint() {
    PlayerManager* avatar = LocalAvatar();
    const Ref<PlayerHealth> health = avatar ? avatar->GetObject().Get<PlayerHealth>() : Ref<PlayerHealth>();
    if (!avatar || (health && health->dead) || !isPlaceable) return;
    avatar->SpawnSentryBlueprint();
    Feedback();
}

// Neither the spot nor the cool-down is checked here: the button places wherever the preview stands.
void SentryGunManager::SpawnSentry() {
    PlayerManager* avatar = LocalAvatar();
    if (!isPlaceable || !avatar) return;
    avatar->SpawnSentry();
    Feedback();
}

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
    if (controls && controls->StandardButtonProgress)
        controls->StandardButtonProgress->fillAmount = std::min(1 - remaining_ / kCoolDown, 1.0f);
    if (remaining_ < 0) isPlaceable = true;
}

void SentryGunManager::CancelSentryBlueprint(bool uisounds) {
    if (PlayerManager* avatar = LocalAvatar()) avatar->CancelSentryBlueprint();
    if (uisounds) Feedback();
}

void SentryGunManager::DestorySentry() {
    if (PlayerManager* avatar = LocalAvatar()) avatar->DestorySentry();
}

void SentryGunBlueprint::StartClear() {
    count = 0;
    if (blocked) blocked->SetActive(false);
    if (SentryGunManager* manager = Manager()) manager->onGround = true;
}

void SentryGunBlueprint::OnTriggerEnter(Collider& other) {
    if (!IsEnabled() || other.GetObject().tag != tags::kUntagged) return;
    ++count;
    if (blocked) blocked->SetActive(true);
    if (SentryGunManager* manager = Manager()) manager->onGround = false;
}

void SentryGunBlueprint::OnTriggerExit(Collider& other) {
    if (!IsEnabled() || other.GetObject().tag != tags::kUntagged) return;
    --count;
    if (count > 0) return;
    if (blocked) blocked->SetActive(false);
    if (SentryGunManager* manager = Manager()) manager->onGround = true;
}

}  // namespace railhead
