/*
 * Hands a dropped token's ultimate charge, health and ammunition to the player who takes it, then
 * puts the token on the particle pool's list. Enabling the drop starts its lifetime call; expiry,
 * `Collect` and `Collected` all end in `ReturnToPool`, which is the one place that cancels the
 * call and deactivates the drop.
 */
#include "game/modes/pickups/alpha_drop.h"

#include "engine/core/object.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/ultimate_manager.h"

namespace railhead {
namespace {

constexpr int kUltimateCharge = 5;
constexpr int kHealth = 15;
constexpr float kAmmoRate = 8;
constexpr float kBurstScale = 1.5f;
constexpr char kExpiry[] = "ReturnToPool";

}  // namespace

void AlphaDrop::OnEnable() {
    // A deactivated drop hears nothing more, so it returns to the pool once.
    CallLater(kExpiry, kLifetime, [this] { ReturnToPool(); });
}

void AlphaDrop::Collect(PlayerHealth& playerHealth, PlayerAmmo& playerAmmo) {
    if (UltimateManager::instance) UltimateManager::instance->AddUltimateProgress(kUltimateCharge);
    playerHealth.ReplenishHealth(kHealth);
    playerAmmo.ReplenishAmmo(kAmmoRate);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick4();
    if (VibrationsManager::instance) VibrationsManager::instance->HeavyImpact();
    // Read before the drop goes back to the pool, so that the burst appears where it lay.
    const Vec3 at = GetObject().Position();
    ReturnToPool();
    if (!ParticlePool::instance) return;
    Object& burst = ParticlePool::instance->GetProjectileUltimateCollision();
    burst.SetPosition(at);
    burst.SetLocalScale(Vec3(kBurstScale));
    burst.SetActive(true);
}

void AlphaDrop::Collected() {
    ReturnToPool();
}

void AlphaDrop::ReturnToPool() {
    CancelCall(kExpiry);
    // An inactive drop has been returned already; going on would list it in the pool twice.
    if (!GetObject().IsActive()) return;
    if (ParticlePool::instance) ParticlePool::instance->alphaDrop.push_back(GetObject());
    GetObject().SetActive(false);
}

}  // namespace railhead
