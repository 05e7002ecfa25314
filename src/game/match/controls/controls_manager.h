#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class ControlsEditor;

/// What the HUD's buttons do.
// PENDING(match)
class ControlsManager : public Behaviour {
public:
    static constexpr Instance<ControlsManager> instance{};

    Ref<ControlsEditor> controlsEditor;
};

}  // namespace railhead
