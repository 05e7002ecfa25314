#pragma once

#include "content/kit/kit.h"

namespace railhead {

class PersistentMenuManager;

/// The rows of the bar that others fill.
struct MenuBar {
    kit::Widget& level;
    kit::Widget& purse;
};

/// Sets the menu's buttons and wires them to its panels.
MenuBar BuildMenuBar(kit::Widget& parent, PersistentMenuManager& menu);

/// A button in the bar's manner, which the menu dims and marks. Without `words` it is only its icon.
kit::Button& AddBarButton(kit::Widget& parent, std::string name, std::string_view icon,
                          const kit::Words& words = {});

}  // namespace railhead
