#pragma once

#include <cstdint>

#include "online/objects/network_behaviour.h"

namespace railhead {

/// Anything but a player that can be hurt. Each kind tells every client of a hit, and each client subtracts
/// it.
class Health : public NetworkBehaviour {
public:
    int health = 300;
    int maxHealth = 300;
    Team team = Team::None;

    /// Called on the dealer's client.
    virtual void AddDamage(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}
    virtual void AddHealth(std::uint8_t /*amount*/, std::uint8_t /*weapon*/) {}
};

/// Goes on every collider tagged "Destroyable", and names whose hit points it stands for.
class MultiDamageCollider : public Behaviour {
public:
    Ref<Health> health;
};

/// Marks the body of a tactical shield.
class ShieldDamageCollider : public Behaviour {
public:
    Ref<Health> shieldHealth;
};

}  // namespace railhead
