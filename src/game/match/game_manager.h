#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The match.
// PENDING(match)
class GameManager : public Behaviour {
public:
    static constexpr Instance<GameManager> instance{};

    bool isActive = false;
    Ref<Object> localPlayer;

    void InvertControls(bool /*invert*/) {}
    void HideJoysticks(bool /*hide*/) {}
};

}  // namespace railhead
