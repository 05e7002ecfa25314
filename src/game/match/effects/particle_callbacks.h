#pragma once

#include <deque>
#include <string>

#include "engine/core/behaviour.h"
#include "game/common/sound.h"

namespace railhead {

class ParticlePool;

/// Puts a pooled effect back into its list a fixed time after each activation, and switches it off. An effect
/// switched off earlier by someone else is not put back by it.
class PooledEffectCallback : public Behaviour {
protected:
    virtual float Delay() const = 0;
    /// Null for none: the effect is then only switched off.
    virtual std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const = 0;
    void OnEnable() override;

private:
    Routine _ReturnLater();
};

/// For impacts; `type` names the list.
class ParticleCallback : public PooledEffectCallback {
public:
    static constexpr char kProjectileCollision[] = "ProjectileCollision";
    static constexpr char kPlayerProjectileCollision[] = "PlayerProjectileCollision";
    static constexpr char kProjectileUltimateCollison[] = "ProjectileUltimateCollison";

    std::string type;

private:
    float Delay() const override { return 2; }
    std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const override;
};

/// Also sounds one of the shared explosion clips.
class ExplosionCallback : public PooledEffectCallback {
public:
    Sound3D explosionSound;
    /// Set by a grenade to its own flag before it activates the effect.
    bool ultimate = false;

private:
    float Delay() const override { return 2; }
    std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const override;
    void OnEnable() override;
};

/// The blast of a destroyed turret or station.
class DestroyExplosionCallback : public PooledEffectCallback {
public:
    Sound3D explosionSound;

private:
    float Delay() const override { return 3; }
    std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const override;
    void OnEnable() override;
};

class ShotgunParticlesCallback : public PooledEffectCallback {
public:
    bool ultimate = false;

private:
    float Delay() const override { return 2; }
    std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const override;
};

class SparksParticleCallback : public PooledEffectCallback {
public:
    bool ultimate = false;

private:
    float Delay() const override { return 2; }
    std::deque<Ref<Object>>* ListIn(ParticlePool& pool) const override;
};

/// Puts an ultimate's effect back into its list, and switches it off, once its effect has stopped and played
/// out. `particleType` names the list.
class UltimateParticleCallback : public Behaviour {
public:
    static constexpr char kBlue[] = "blue_ultimate";
    static constexpr char kRed[] = "red_ultimate";
    static constexpr char kActivate[] = "ultimate_activate";

    std::string particleType;

private:
    void OnCreate() override;
    void ReturnToPool();
};

/// Switches its object off `seconds` after each activation.
class SelfDeactivate : public Behaviour {
public:
    float seconds = 0;

private:
    void OnEnable() override;
    Routine _Deactivate();
};

}  // namespace railhead
