/*
 * Keeps a placement spot's clear flag in step with the number of untagged colliders inside the
 * trigger. Enter and exit both move the count and pass the result to SetClear, which changes the
 * blocked marker and the item manager's flag together. The free functions fetch the local avatar
 * and play a control's feedback.
 */
#include "game/weapons/placement_blueprint.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"

namespace railhead {

void PlacementBlueprint::StartClear() {
    count = 0;
    SetClear(true);
}

void PlacementBlueprint::SetClear(bool clear) {
    if (blocked) blocked->SetActive(!clear);
    if (bool* onGround = OnGround()) *onGround = clear;
}

void PlacementBlueprint::OnTriggerEnter(Collider& other) {
    if (!IsEnabled() || other.GetObject().tag != tags::kUntagged) return;
    ++count;
    SetClear(false);
}

void PlacementBlueprint::OnTriggerExit(Collider& other) {
    if (!IsEnabled() || other.GetObject().tag != tags::kUntagged) return;
    --count;
    // With two crates inside, count is 2; when one leaves it is 1 and the spot stays blocked until
    // the other leaves too.
    if (count <= 0) SetClear(true);
}

PlayerManager* LocalAvatar() {
    const GameManager* game = GameManager::instance.Get();
    return game && game->localPlayer ? game->localPlayer->Get<PlayerManager>().Get() : nullptr;
}

PlayerManager* LocalLivingAvatar() {
    PlayerManager* avatar = LocalAvatar();
    const Ref<PlayerHealth> health = avatar ? avatar->GetObject().Get<PlayerHealth>() : Ref<PlayerHealth>();
    // An avatar without a PlayerHealth counts as living; a missing avatar comes back as null
    // either way.
    return health && health->dead ? nullptr : avatar;
}

void PlacementFeedback() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

}  // namespace railhead
