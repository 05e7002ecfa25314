#pragma once

#include <cstdint>
#include <map>

#include "engine/core/behaviour.h"
#include "game/match/damage/weapon_bytes.h"

namespace railhead {

class Collider;
class Health;
class ParticleEffect;
class PlayerHealth;
class PlayerManager;

/// The flame's damage: what its damage particles touch is collected, and once every 0.1 s each opponent
/// touched takes one roll of damage, which also sets it on fire. Runs on the owner's copy alone.
class FlamethrowerParticleCollisions : public Behaviour {
public:
    static constexpr float kCycle = 0.1f;

    Ref<PlayerManager> playerManager;
    std::uint8_t weapon = weapon_bytes::kFlame;
    int hits = 0;
    int misses = 0;
    bool dealtDamage = false;
    float damageDone = 0;
    float dmg = 0;
    // Keyed by the touched object for its identity alone; entries are reached through their handles, which
    // read as null once the object has gone.
    std::map<const Object*, Ref<PlayerHealth>> playersToAdd;
    std::map<const Object*, Ref<PlayerHealth>> playersGettingDamaged;
    std::map<const Object*, Ref<Health>> destroyablesToAdd;
    std::map<const Object*, Ref<Health>> destroyablesGettingDamaged;
    float minDmg = 10;
    float maxDmg = 13;
    float minDmgUltimate = 10;
    float maxDmgUltimate = 13;

    /// The report of a damage particle meeting `other`.
    void OnParticleCollision(Collider& other, Vec3 point);
    /// Books the totals into the match record and the weapon statistics, and starts them afresh.
    void BookTotals();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine _DamageCycle();
    void DamagePlayer(PlayerHealth& victim);
    void DamageDestroyable(Health& target);
    float Roll();
    void Confirm();
    bool Flying() const;

    Ref<ParticleEffect> particles_;
    bool started_ = false;
};

}  // namespace railhead
