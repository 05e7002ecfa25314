#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/physics/rigidbody.h"
#include "game/common/sound.h"
#include "game/match/damage/weapon_bytes.h"

namespace railhead {

class BoxCollider;
class Trail;

/// An arrow in flight, of the bow or the automatic bow. It flies on through players, hurting the opponents
/// among them on the shooter's copy, stops at anything else, and returns to the projectile pool two seconds
/// after it left.
class Arrow : public Behaviour {
public:
    static constexpr float kLifetime = 2;

    float thrust = 1;
    ForceMode forceMode = ForceMode::Impulse;
    /// This shot's damage, written at launch.
    float damage = 10;
    Ref<Rigidbody> body;
    Ref<Trail> trailRenderer;
    Ref<Object> meshRenderer;
    Ref<BoxCollider> boxCollider;
    Sound3D projectileSound;
    /// The ultimate impact, and the ultimate list of the pool.
    bool ultimate = false;
    std::uint8_t weapon = weapon_bytes::kBow;
    bool hasCollided = false;
    /// This copy belongs to the shooter's client: it alone hurts and is counted.
    bool isMaster = false;
    bool dealtDamage = false;
    /// Where the shooting avatar stood at launch, named as the direction of every hit.
    Vec3 ownerPosition{};
    int owner = 0;

    /// Back into its list of the pool, under the pool, switched off.
    void ReturnToPool();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine _ReturnLater();
    void Hurt(const Object& hit);
    void CountHit();
};

}  // namespace railhead
