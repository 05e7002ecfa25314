#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// A flash on the HUD, such as the one that confirms a hit: each time it is shown it stays a moment and hides
/// itself.
class HitMarker : public Behaviour {
public:
    /// Seconds.
    float shownFor = 0.2f;
    /// The last part of `shownFor` in which its widget fades out.
    float fadesFor = 0;

private:
    void OnEnable() override;
    Routine HideLater(float seconds);
};

}  // namespace railhead
