#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// Experience and levels.
// PENDING(progress)
class LevelManager : public Behaviour {
public:
    static constexpr Instance<LevelManager> instance{};

    /// The account's level; 1 until it is known.
    int currentLevel = 1;

    void LevelUp(int /*value*/) {}
    int GetRewardCoinsAmountForLevel(int /*level*/) const { return 0; }
    void EnableLevelledUp(int /*rank*/) {}
    /// Shown on the HUD and added to the match's record, after the multipliers.
    void AddExperienceInGame(int /*amount*/) {}

private:
    void OnCreate() override { instance = this; }
};

}  // namespace railhead
