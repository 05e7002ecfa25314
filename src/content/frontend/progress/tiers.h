#pragma once

namespace railhead {

class LevelManager;
struct Shell;

/// The experience bar in the menu bar, which opens the progression panel with the tier timeline.
void BuildTiers(const Shell& shell, LevelManager& levels);

}  // namespace railhead
