#pragma once

namespace railhead {

namespace kit {
struct Dialog;
}  // namespace kit
struct Shell;

/// Another player's profile over the menu, with the stand's character in its middle, and the form that
/// reports the player. It lasts as long as the shell, into matches too.
void BuildProfile(const Shell& shell);
/// The grades from Deputy up in the dialog of grade rewards, the local player's outlined, above its
/// buttons.
void AddGradeRewards(const kit::Dialog& dialog);

}  // namespace railhead
