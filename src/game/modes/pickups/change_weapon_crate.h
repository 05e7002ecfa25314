#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

/// A crate that is gone once somebody taps it. Only the client that saw the tap loses it.
class ChangeWeaponCrate : public Behaviour {
private:
    void Update() override;

    /// A press at `pixel` that no widget takes and whose ray from the camera first meets this crate.
    bool IsTapped(Vec2 pixel, int finger) const;
};

}  // namespace railhead
