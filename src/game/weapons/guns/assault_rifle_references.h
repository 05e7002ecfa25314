#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class Line;
class ParticleEffect;

/// What an automatic gun takes from its model: the muzzle, whose first child starts every ray, and the two
/// flashes.
class AssaultRifleReferences : public Behaviour {
public:
    Ref<Object> firePoint;
    Ref<ParticleEffect> muzzleFlash;
    Ref<ParticleEffect> muzzleFlashUltimate;
    /// A tracer from the muzzle to where a shot stops; only the shooting dummy draws it.
    Ref<Line> bulletTrail;
};

}  // namespace railhead
