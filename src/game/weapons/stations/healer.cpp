/*
 * Runs a heal aura from trigger events. Entering and leaving players are filtered by HealedPlayer,
 * then matched with a tether. The tether part runs on every client that gets the event, while
 * regeneration and isHealing change only where Owned is true. Update turns isHealing into sound
 * each frame.
 */
#include "game/weapons/stations/healer.h"

#include "base/log.h"
#include "engine/physics/collider.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/player/player_health.h"
#include "game/weapons/stations/heal_tether.h"
#include "online/objects/network_object.h"

namespace railhead {

bool Healer::Owned() const {
    return pv && pv->IsMine();
}

// Empty for an object without PlayerHealth and for this client's own avatar. An object with no
// NetworkObject still counts as a player to heal.
Ref<PlayerHealth> Healer::HealedPlayer(const Collider& other) const {
    Object& object = other.GetObject();
    Ref<PlayerHealth> player = object.Get<PlayerHealth>();
    if (!player) return {};
    const Ref<NetworkObject> network = object.Get<NetworkObject>();
    if (network && network->IsMine()) return {};
    return player;
}

void Healer::Update() {
    if (!AudioManager::instance) return;
    if (isHealing) {
        AudioManager::instance->Play3DSound(healSound, GetObject());
    } else {
        AudioManager::instance->Stop3DSound(healSound);
    }
}

void Healer::OnTriggerEnter(Collider& other) {
    const Ref<PlayerHealth> player = HealedPlayer(other);
    if (!player) return;
    log::Info("Hit something");
    for (const Ref<HealTether>& tether : healTethers) {
        // An inactive tether is a free one. When none is free, the player is healed without a
        // beam.
        if (!tether || tether->GetObject().IsActiveSelf()) continue;
        tether->target = player->GetObject();
        tether->GetObject().SetActive(true);
        break;
    }
    if (!Owned()) return;
    player->regenRate = healRate;
    player->isRegeneratingHealth = true;
    isHealing = true;
}

void Healer::OnTriggerExit(Collider& other) {
    const Ref<PlayerHealth> player = HealedPlayer(other);
    if (!player) return;
    for (const Ref<HealTether>& tether : healTethers) {
        // Comparing object addresses picks this player's beam and leaves the others' beams up.
        if (!tether || !tether->GetObject().IsActiveSelf() || tether->target.Get() != &player->GetObject())
            continue;
        tether->GetObject().SetActive(false);
        break;
    }
    if (!Owned()) return;
    player->isRegeneratingHealth = false;
    isHealing = false;
}

}  // namespace railhead
