#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Keeps its object turned as the main camera is, so that its -z side faces the screen.
class Billboard : public Behaviour {
public:
    /// Turns about y only.
    bool upright = false;

private:
    void LateUpdate() override;
};

}  // namespace railhead
