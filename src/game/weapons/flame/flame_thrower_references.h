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
    /// The box-sweep dealer's object; stored switched off.
    Ref<Object> flameCollider;
};

}  // namespace railhead
