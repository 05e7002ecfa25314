#pragma once

namespace railhead {

struct Shell;

/// The screens over the end of a match, on the persistent canvas: the result, and the bars that count down to
/// the scoreboard, the player's figures and the menu. The page of figures is an empty frame for now.
void BuildEndOfMatch(const Shell& shell);

}  // namespace railhead
