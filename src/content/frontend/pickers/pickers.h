#pragma once

#include <string>
#include <string_view>

#include "content/kit/kit.h"

namespace railhead {

class Runtime;
struct Shell;
class GameMenuManager;

/// The HUD's buttons that open the pickers during a match.
void AddPickerButtons(kit::Widget& row, GameMenuManager& menu);

/// The picture of an operator's weapon, or an icon while this build has none.
std::string OperatorPicture(Runtime& runtime, std::string_view name);

/// The level service, and the operator and tactical pickers, which the menu and the match both open.
void BuildPickers(const Shell& shell);

}  // namespace railhead
