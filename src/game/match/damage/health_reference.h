#pragma once

#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class Health;
class PlayerHealth;

/// The health that each object stands for, looked up once. Each entry knows its object, so that a newer
/// object made where a destroyed one lay is not taken for it.
template <class T>
class HealthCache {
public:
    template <class LookUp>
    Ref<T> Get(const Object& object, LookUp lookUp) {
        if (const auto found = entries_.find(&object);
            found != entries_.end() && found->second.object == &object)
            return found->second.health;
        Ref<T> health = lookUp();
        entries_[&object] = {const_cast<Object*>(&object), health};
        return health;
    }

private:
    struct Entry {
        Ref<Object> object;
        Ref<T> health;
    };
    std::unordered_map<const Object*, Entry> entries_;
};

/// Remembers which `Health` each "Destroyable" object of the scene stands for.
class HealthReference : public Behaviour {
public:
    static constexpr Instance<HealthReference> instance{};

    /// Empty for an object without a `MultiDamageCollider`.
    Ref<Health> GetHealthReference(const Object& obj);

private:
    void OnCreate() override;

    HealthCache<Health> healthReferences;
};

/// Remembers the `PlayerHealth` of each "Player" object of the scene.
class PlayerHealthReference : public Behaviour {
public:
    static constexpr Instance<PlayerHealthReference> instance{};

    /// Empty for an object without one.
    Ref<PlayerHealth> GetHealthReference(const Object& player);

private:
    void OnCreate() override;

    HealthCache<PlayerHealth> healthReferences;
};

// What a dealer asks about the object that it has hit.

/// The player to hurt, if `hit` is one of the local player's opponents.
Ref<PlayerHealth> OpposingPlayer(const Object& hit);
/// The shield, turret or station to hurt, if `hit` is the opponents' and has health left.
Ref<Health> OpposingHealth(const Object& hit);

}  // namespace railhead
