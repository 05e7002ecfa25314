/*
 * Burns one victim at a time and is then reused through the pool. Whoever lights it must set
 * `playerHealth` and `attacker` before enabling the object, because `OnEnable` starts the burn at
 * once. When the burn ends, the victim's link to this fire is cleared and the flames are stopped;
 * the object goes back to the pool then, or later when the flames report that they have died down.
 */
#include "game/weapons/flame/fire.h"

#include "base/log.h"
#include "engine/core/routine.h"
#include "engine/effects/particle_effect.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kBurnRoutine[] = "_Burn";
constexpr Vec3 kHitHeight{0, 0.5f, 0};

}  // namespace

void Fire::OnEnable() {
    // The copies that the pool makes wait, unlit, for a victim.
    if (!playerHealth) return;
    timer = 0;
    ticks = 0;
    StartRoutine(kBurnRoutine, _Burn());
    log::Info("start fire");
}

Routine Fire::_Burn() {
    // The timer counts in steps of 2 up to 10, with one second between steps: ticks fall at 0, 2,
    // 4, 6 and 8, five in all, or 25 damage. Clearing `onFire` ends the burn at the next check, up
    // to a second later.
    while (timer < kBurnEnd && playerHealth && playerHealth->onFire) {
        if (attacker == Rooms().LocalPlayer().Actor()) {
            ++ticks;
            const Object& victim = playerHealth->GetObject();
            playerHealth->TakeDamage(kTickDamage, weapon_bytes::kBurn, GetObject().Position(),
                                     victim.Position() + kHitHeight, false, false);
        }
        timer += kTimerStep;
        co_await Seconds(kTickInterval);
    }
    // Must come before the flames stop: `OnStopped` refuses to return a fire that its victim still
    // holds as `currentFire`.
    if (playerHealth) {
        playerHealth->onFire = false;
        playerHealth->fireParticles = {};
        playerHealth->currentFire = {};
    }
    const Ref<ParticleEffect> particles = GetObject().Get<ParticleEffect>();
    if (ParticlePool::instance) ParticlePool::instance->StopFire(GetObject());
    // Flames that have already died down report nothing more.
    if (!particles || !particles->IsPlaying()) ReturnToPool();
    if (isMaster && LocalPlayerData::instance)
        LocalPlayerData::instance->AddDamageDealt(static_cast<float>(ticks));
}

void Fire::OnCreate() {
    if (const Ref<ParticleEffect> particles = GetObject().Get<ParticleEffect>())
        particles->stopped.Subscribe(*this, &Fire::OnStopped);
}

void Fire::OnStopped() {
    // Only a fire whose burn has ended goes back; a restarted one is still burning.
    if (playerHealth && playerHealth->currentFire.Get() == this) return;
    ReturnToPool();
}

void Fire::ReturnToPool() {
    // Forgetting the victim keeps a later enable from starting a burn on them. The active check
    // below makes a second return harmless.
    playerHealth = {};
    if (!GetObject().IsActiveSelf()) return;
    if (ParticlePool* pool = ParticlePool::instance.Get())
        pool->MoveFireBackToPool(GetObject(), ultimate ? pool->ultimateFire : pool->fire);
    GetObject().SetActive(false);
}

}  // namespace railhead
