#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

class ParticleEffect;

/// A prop of the scene that catches fire when told to and burns for a while. The scene decides when.
class Flammable : public Behaviour {
public:
    Ref<ParticleEffect> flame;
    /// Seconds it burns once lit.
    float delay = 3;

    /// Lights it, unless it burns already; it goes out by itself after `delay`.
    void LightFlames();
    /// Puts it out now, and forgets the going out that lighting it had planned.
    void ExtinguishFlames();
};

}  // namespace railhead
