#pragma once

namespace railhead {

struct Shell;
class MenuManager;
class StatsManager;

/// The screens over the end of a match, on the persistent canvas: the result, the page of the player's own
/// figures, and the bars that count down to the scoreboard, the figures and the menu.
void BuildEndOfMatch(const Shell& shell, MenuManager& account, StatsManager& stats);

}  // namespace railhead
