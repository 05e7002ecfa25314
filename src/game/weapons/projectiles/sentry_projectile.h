#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound.h"

namespace railhead {

class BoxCollider;
class Trail;

/// A bullet of a placed turret. Every client flies its own copy; only the owner's copy hurts, and books the
/// shot as a hit or a miss when it goes back into the projectile pool, 2 s after the shot.
class SentryProjectile : public Behaviour {
public:
    static constexpr float kLifetime = 2;

    struct Shot {
        float damage;
        std::uint8_t weapon;
        Vec3 position;
        Quat rotation;
        Vec3 ownerPosition;
        bool isMaster;
    };

    float thrust = 1;
    ForceMode forceMode = ForceMode::Force;
    Ref<Rigidbody> body;
    Ref<Trail> trailRenderer;
    Ref<Object> meshRenderer;
    Ref<BoxCollider> boxCollider;
    Sound3D projectileSound;
    bool ultimate = false;
    float damage = 10;
    std::uint8_t weapon = 4;
    bool isMaster = false;
    Vec3 ownerPosition{};
    bool hasCollided = false;
    bool dealtDamage = false;

    /// Places it at the muzzle and lets it fly.
    void Fire(const Shot& shot);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine _ReturnToPool();
    void Hit(Object& struck);

    bool fired_ = false;
};

}  // namespace railhead
