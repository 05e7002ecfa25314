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
    /// A second dealer's object, which sweeps a box along the flame; left empty, since the flame's damage
    /// comes from its particles alone.
    Ref<Object> flameCollider;
};

}  // namespace railhead
