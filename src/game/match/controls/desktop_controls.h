#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace railhead {

class VariableJoystick;

/// Lets W, A, S and D hold the move stick, and the mouse's button the look stick, toward the pointer.
class DesktopControls : public Behaviour {
public:
    Ref<VariableJoystick> moveJoystick;
    Ref<VariableJoystick> lookJoystick;

private:
    void Update() override;
    void OnDisable() override;
    void ReadKeys();
    void ReadMouse();

    bool moving_ = false;
    bool aiming_ = false;
};

}  // namespace railhead
