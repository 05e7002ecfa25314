/*
 * Gives used effects back to the lists of ParticlePool. Timed effects start a routine at each
 * activation, with the delay and the list supplied by the subclass; ultimate effects wait for the
 * stopped event of their ParticleEffect instead. SelfDeactivate uses no list and only switches its
 * object off.
 */
#include "game/match/effects/particle_callbacks.h"

#include "engine/core/object.h"
#include "engine/effects/particle_effect.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/effects/particle_pool.h"

namespace railhead {
namespace {

void Bang(Sound3D& sound, Object& object) {
    if (AudioManager::instance)
        AudioManager::instance->Play3DSoundRandom(sound, object, AudioManager::instance->explosion);
}

}  // namespace

void PooledEffectCallback::OnEnable() {
    StartRoutine(_ReturnLater());
}

Routine PooledEffectCallback::_ReturnLater() {
    const float delay = Delay();
    co_await Seconds(delay);
    if (ParticlePool::instance) {
        if (std::deque<Ref<Object>>* list = ListIn(*ParticlePool::instance)) list->push_back(GetObject());
    }
    // Switching off comes last, because an effect that is already off is not put back by its
    // routine.
    GetObject().SetActive(false);
}

// The text must match a constant exactly, including the spelling Collison. Any other type gives
// null, and the effect then leaves circulation.
std::deque<Ref<Object>>* ParticleCallback::ListIn(ParticlePool& pool) const {
    if (type == kProjectileCollision) return &pool.availableProjectileCollisions;
    if (type == kPlayerProjectileCollision) return &pool.availablePlayerProjectileCollisions;
    if (type == kProjectileUltimateCollison) return &pool.availableProjectileUltimateCollisions;
    return nullptr;
}

void ExplosionCallback::OnEnable() {
    // The base call starts the return; without it the effect would sound but never go back to its
    // list.
    PooledEffectCallback::OnEnable();
    Bang(explosionSound, GetObject());
}

std::deque<Ref<Object>>* ExplosionCallback::ListIn(ParticlePool& pool) const {
    return ultimate ? &pool.availableUltimateExplosions : &pool.availableExplosions;
}

void DestroyExplosionCallback::OnEnable() {
    PooledEffectCallback::OnEnable();
    Bang(explosionSound, GetObject());
}

std::deque<Ref<Object>>* DestroyExplosionCallback::ListIn(ParticlePool& pool) const {
    return &pool.availableDestroyExplosions;
}

// The flag is read when the delay has run out, so until then it must still fit the list that the
// effect was taken from.
std::deque<Ref<Object>>* ShotgunParticlesCallback::ListIn(ParticlePool& pool) const {
    return ultimate ? &pool.availableShotgunUltimateParticles : &pool.availableShotgunParticles;
}

std::deque<Ref<Object>>* SparksParticleCallback::ListIn(ParticlePool& pool) const {
    return ultimate ? &pool.sparksUltimate : &pool.sparks;
}

void SelfDeactivate::OnEnable() {
    StartRoutine(_Deactivate());
}

Routine SelfDeactivate::_Deactivate() {
    const float delay = seconds;
    co_await Seconds(delay);
    GetObject().SetActive(false);
}

// Subscribes at creation and not at each activation, which would add another return for every
// reuse.
void UltimateParticleCallback::OnCreate() {
    if (const Ref<ParticleEffect> effect = GetObject().Get<ParticleEffect>())
        effect->stopped.Subscribe(*this, &UltimateParticleCallback::ReturnToPool);
}

void UltimateParticleCallback::ReturnToPool() {
    if (ParticlePool* pool = ParticlePool::instance.Get()) {
        std::deque<Ref<Object>>* list = particleType == kBlue       ? &pool->ultimateBlue
                                        : particleType == kRed      ? &pool->ultimateRed
                                        : particleType == kActivate ? &pool->ultimateActivate
                                                                    : nullptr;
        // Ultimates also go back under the pool's own object, so that they are not destroyed along
        // with a parent given to them in use.
        if (list) pool->MoveFireBackToPool(GetObject(), *list);
    }
    GetObject().SetActive(false);
}

}  // namespace railhead
