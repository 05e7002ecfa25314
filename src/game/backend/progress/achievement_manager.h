#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The weekly achievements.
// PENDING(progress)
class AchievementManager : public Behaviour {
public:
    static constexpr Instance<AchievementManager> instance{};

    /// "021": a kill while on the objective.
    static constexpr char kObjectiveKill[] = "021";

    void SetProgression(std::string_view /*id*/, int /*amount*/) {}
    /// The achievement of a weapon byte.
    void SetProgression(int /*weapon*/, int /*amount*/) {}
    // PENDING(progress)
    void Save() {}
};

}  // namespace railhead
