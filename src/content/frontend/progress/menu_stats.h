#pragma once

namespace railhead {

class StatsManager;
struct Shell;

/// The player's lifetime wins and kills at the upper left of the menu, and the manager that keeps them and
/// the end-of-match figures up to date.
StatsManager& BuildMenuStats(const Shell& shell);

}  // namespace railhead
