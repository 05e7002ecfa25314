#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// The flash on the HUD that confirms a hit: each time it is shown it stays a moment and hides itself.
class HitMarker : public Behaviour {
public:
    /// Seconds.
    float shownFor = 0.2f;

private:
    void OnEnable() override;
    Routine HideLater(float seconds);
};

}  // namespace railhead
