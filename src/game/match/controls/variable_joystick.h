#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

enum class JoystickType { Fixed, Floating, Dynamic };

/// An on-screen stick that can change its mode.
// PENDING(match)
class VariableJoystick : public Behaviour {
public:
    JoystickType joystickType = JoystickType::Fixed;

    void SetMode(JoystickType type) { joystickType = type; }
};

}  // namespace railhead
