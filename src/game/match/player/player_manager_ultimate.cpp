// How an avatar goes into its ultimate mode and out of it, on every client's copy.

#include "engine/core/object.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/weapons/launchers/sentry_launcher.h"

namespace railhead {
namespace {

// ActivateUltimate and DeactivateUltimate only send a call to everyone, and the handlers with an
// underscore do the work on each client's copy of the avatar. Turrets, the ammo refill and the
// stop sound are left to the owner's copy. `ultimateMode` and `ultimateParticle` carry the state
// from one handler to the other.
constexpr float kSparkleScale = 1.5f;

/// On the owner's copy: the mini turrets standing follow the avatar's ultimate.
void SetTurretsUltimate(PlayerManager& avatar, bool ultimate) {
    if (!avatar.IsMine()) return;
    if (const Ref<SentryLauncher> launcher = avatar.GetObject().Get<SentryLauncher>())
        launcher->ActivateUltimate(ultimate);
}

// Position and scale are set before the effect is switched on, so it never shows at its former
// place or size.
Object& Attach(Object& effect, Object& avatar, float scale) {
    effect.SetParent(&avatar, Keep::LocalPose);
    effect.SetLocalPosition({});
    effect.SetLocalRotation({});
    effect.SetLocalScale(Vec3(scale));
    effect.SetActive(true);
    return effect;
}

}  // namespace

void PlayerManager::ActivateUltimate() {
    Call<&PlayerManager::_ActivateUltimate>(Target::All, std::string(TeamName(GameManager::LocalTeam())));
}

void PlayerManager::DeactivateUltimate() {
    Call<&PlayerManager::_DeactivateUltimate>(Target::All, std::string(TeamName(GameManager::LocalTeam())));
}

void PlayerManager::_ActivateUltimate(const std::string& /*team*/) {
    SetTurretsUltimate(*this, true);
    if (playerMove) playerMove->DoubleSpeed();
    if (playerHealth) {
        // Each copy fills the health itself, and does so before the bar is redrawn from it.
        playerHealth->currentHealth = playerHealth->maxHealth;
        playerHealth->UpdateHealthBar();
    }
    if (const Ref<PlayerAmmo> ammo = playerAmmo ? playerAmmo : GetObject().Get<PlayerAmmo>()) {
        ammo->DoubleAmmoCapacity();
        // Comes after the capacity has been raised, and only on the owner's copy.
        if (IsMine()) ammo->RestoreAmmo();
    }
    if (ParticlePool* pool = ParticlePool::instance.Get()) {
        // An endless ultimate begun during a normal one keeps a single sparkle.
        if (ultimateParticle) pool->StopFire(*ultimateParticle);
        // The sparkle is remembered because deactivation must stop it; the activation effect below
        // is not kept.
        ultimateParticle = Attach(pool->GetUltimateSparkleBlue(), GetObject(), kSparkleScale);
        Attach(pool->GetUltimateActivate(), GetObject(), 1);
    }
    ultimateMode = true;
}

void PlayerManager::_DeactivateUltimate(const std::string& /*team*/) {
    // A repeated or stray deactivation ends here, so the owner doesn't hear the stop sound twice.
    if (!ultimateMode) return;
    SetTurretsUltimate(*this, false);
    if (ultimateParticle) {
        if (ParticlePool* pool = ParticlePool::instance.Get()) pool->StopFire(*ultimateParticle);
        // Forgotten once stopped, so that the next activation doesn't stop an effect which the
        // pool may have lent out again.
        ultimateParticle = {};
    }
    ultimateMode = false;
    if (IsMine()) {
        if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayUltimateStop();
    }
}

}  // namespace railhead
