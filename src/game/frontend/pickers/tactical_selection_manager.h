#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The tactical picker.
// PENDING(progress)
class TacticalSelectionManager : public Behaviour {
public:
    static constexpr Instance<TacticalSelectionManager> instance{};

    void ToggleSecondarySelection(bool /*toggle*/) {}
};

}  // namespace railhead
