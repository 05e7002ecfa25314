#pragma once

namespace railhead {

struct Shell;

/// The settings, with the buttons for leaving a match.
void BuildSettingsPage(const Shell& shell);

}  // namespace railhead
