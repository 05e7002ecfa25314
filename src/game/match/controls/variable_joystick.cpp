#include "game/match/controls/variable_joystick.h"

#include "engine/ui/widget.h"

namespace railhead {

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (!background) return;
    if (type == JoystickType::Fixed) background->box.position = fixedPosition;
    // A floating or dynamic stick shows itself under the finger that presses it.
    background->SetVisible(type == JoystickType::Fixed);
}

}  // namespace railhead
