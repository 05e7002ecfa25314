#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace railhead {

/// The player's own figures at the end of a match.
class StatsUI : public Behaviour {
public:
    Ref<ui::Text> killsText;
    Ref<ui::Text> deathsText;
    Ref<ui::Text> assistsText;
    Ref<ui::Text> accuracyText;
    Ref<ui::Text> damageDealtText;
    Ref<ui::Text> objectiveTimeText;
    Ref<ui::Text> xpGainedText;
    Ref<ui::Text> distanceTravelled;
    Ref<ui::Text> bestKillstreak;

    void UpdateUI(const std::string& kills, const std::string& deaths, const std::string& assists,
                  const std::string& accuracy, const std::string& damage, float time, float distance,
                  const std::string& xp, const std::string& killstreak);

    /// "01:59" for 119.7 seconds: the seconds are cut, never rounded up into the next minute.
    static std::string FormatObjectiveTime(float seconds);
    /// "0.85KM" for 850 units.
    static std::string FormatDistance(float distance);
};

}  // namespace railhead
