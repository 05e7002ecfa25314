#pragma once

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The double-experience booster.
// PENDING(progress)
class DoubleXPManager : public Behaviour {
public:
    static constexpr Instance<DoubleXPManager> instance{};

    Ref<Object> locked;
    Ref<Object> unlocked;

    void ActivateDoubleXP(UtcTime /*unlockedTime*/, bool /*save*/) {}
    void ToggleLoading(bool /*toggle*/) {}
};

}  // namespace railhead
