#pragma once

#include "content/kit/kit.h"

namespace railhead {

class ControlsEditor;
class VariableJoystick;

/// The parts of the HUD that the editor works on. They must stay in view while `matchUI` is hidden.
struct EditableControls {
    /// Each is made by `AddControlContainer`, and its first child is the button.
    kit::Widget& shield;
    kit::Widget& special;
    kit::Widget& ultimate;
    kit::Widget& voiceChat;
    /// In the shield's container.
    Object& melee;
    VariableJoystick& moveStick;
    VariableJoystick& lookStick;
};

/// The place of one movable button, counted from the middle of the screen's lower edge.
kit::Widget& AddControlContainer(kit::Widget& parent, std::string name);

/// Adds the editor's panel to `screen`, and a handle to each container.
ControlsEditor& BuildControlsEditor(kit::Widget& screen, const EditableControls& controls);

}  // namespace railhead
