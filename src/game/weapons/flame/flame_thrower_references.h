#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class ParticleEffect;

/// What the flamethrower takes from its model: the two flames and the damage effect that rides each.
class FlameThrowerReferences : public Behaviour {
public:
    Ref<ParticleEffect> flameThrower;
    Ref<ParticleEffect> flameThrowerUltimate;
    Ref<ParticleEffect> damageParticles;
    Ref<ParticleEffect> damageParticlesUltimate;
    /// The object of the box-sweeping dealer along the flame. The models keep it switched off: the flame's
    /// damage comes from its particles, and the scene may switch it on.
    Ref<Object> flameCollider;
};

}  // namespace railhead
