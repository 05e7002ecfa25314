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
    /// While on, every award counts twice.
    bool isDoubleXP = false;

    void ActivateDoubleXP(UtcTime /*unlockedTime*/, bool /*save*/) {}
    void ToggleLoading(bool /*toggle*/) {}

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace railhead
