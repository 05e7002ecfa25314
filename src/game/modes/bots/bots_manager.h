#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// What makes a client a bot.
// PENDING(bots)
class BotsManager : public Behaviour {
public:
    static constexpr Instance<BotsManager> instance{};

    void ToggleGUI(bool /*toggle*/) {}
};

}  // namespace railhead
