#pragma once

namespace railhead {

struct Shell;

/// Another player's profile over the menu, with the stand's character in its middle, and the form that
/// reports the player. It lasts as long as the shell, into matches too.
void BuildProfile(const Shell& shell);

}  // namespace railhead
