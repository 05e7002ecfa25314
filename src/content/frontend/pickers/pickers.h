#pragma once

namespace railhead {

struct Shell;

/// The level service, and the operator and tactical pickers, which the menu and the match both open.
void BuildPickers(const Shell& shell);

}  // namespace railhead
