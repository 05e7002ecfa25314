#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class ParticleEffect;

/// What an automatic gun takes from its model: the muzzle, whose first child starts every ray, and the two
/// flashes.
class AssaultRifleReferences : public Behaviour {
public:
    Ref<Object> firePoint;
    Ref<ParticleEffect> muzzleFlash;
    Ref<ParticleEffect> muzzleFlashUltimate;
};

}  // namespace railhead
