#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

/// One sun, and the tint of what it does not reach.
struct Daylight {
    /// As seen by a camera that looks along +z: from the left and above.
    Vec3 towardSun{-0.68f, 0.68f, -0.14f};
    Colour sun = Colour::Hex(0xFFF1D6);
    Colour shade = Colour::Hex(0x6C6FA8);
    /// The level on which shadows fall.
    float groundHeight = 5;
};

/// Lights the scene. The sun turns with the object's yaw; a scene without a rig has the default daylight.
class LightRig : public Behaviour {
public:
    Daylight daylight;
};

}  // namespace railhead
