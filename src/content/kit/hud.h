#pragma once

// Controls that lie over the world during a match.

#include <string>

#include "content/kit/labels.h"
#include "engine/ui/button.h"

namespace railhead::kit {

struct Stick {
    /// Catches fingers but not the mouse. The stick's behaviour goes on its object.
    Widget& area;
    /// The first child of `area`, and `handle` is its first child. Both are held by their middle.
    Image& base;
    Image& handle;
};

/// The base rests at `rest` from the anchor `corner` of the area.
Stick AddStick(Widget& parent, std::string name, const Box& area, const Anchor& corner, Vec2 rest);

struct ActionButton {
    Button& button;
    /// A ring for a charge or a cool-down: set its `fillAmount`. Starts empty.
    Image& progress;
};

/// A round button for a thumb. The width of `box` is its diameter.
ActionButton AddActionButton(Widget& parent, std::string name, std::string_view icon, const Box& box);

/// Lets `key` press the button, and shows a hint on its lower edge.
void AddShortcut(Button& button, Key key, const Words& keyName);

}  // namespace railhead::kit
