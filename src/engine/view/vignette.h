#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

/// Shades the scene toward the corners of the screen, below the interface.
class Vignette : public Behaviour {
public:
    /// How far in from the corners it reaches: 0 is not at all, 0.35 a quiet frame, 0.7 hard to miss.
    float softness = 0.35f;
    /// The alpha is the most that it ever covers.
    Colour colour = Colour::Hex(0x4A1A1C, 0.8f);
};

}  // namespace railhead
