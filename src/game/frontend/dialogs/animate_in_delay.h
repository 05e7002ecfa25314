#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Keeps its object out of sight for a moment each time it is shown, then lets it grow into place.
class AnimateInDelay : public Behaviour {
public:
    /// Seconds.
    float amount = 0.2f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Appear();
};

}  // namespace railhead
