#pragma once

#include "content/kit/kit.h"

namespace railhead {

struct Shell;
class GameMenuManager;

/// The HUD's buttons that open the pickers during a match.
void AddPickerButtons(kit::Widget& row, GameMenuManager& menu);

/// The level service, and the operator and tactical pickers, which the menu and the match both open.
void BuildPickers(const Shell& shell);

}  // namespace railhead
