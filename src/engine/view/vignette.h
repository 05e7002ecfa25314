#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Darkens the scene's meshes to a dull red toward the corners of the screen.
class Vignette : public Behaviour {
public:
    /// How far in from the corners it reaches: 0 is not at all, 0.35 a quiet frame, 0.7 hard to miss.
    float softness = 0.35f;
};

}  // namespace railhead
