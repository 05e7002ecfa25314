#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace railhead {

/// A player's lifetime record: counts by kind, results, ratios and the honour level.
class CombatRecordUI : public Behaviour {
public:
    using Statistics = std::map<std::string, int, std::less<>>;

    Ref<ui::Text> killsText;
    Ref<ui::Text> alphaKillsText;
    Ref<ui::Text> meleeKillsText;
    Ref<ui::Text> sentryGunKillsText;
    Ref<ui::Text> assistsText;
    Ref<ui::Text> deathsText;
    Ref<ui::Text> winsText;
    Ref<ui::Text> defeatsText;
    Ref<ui::Text> drawsText;
    Ref<ui::Text> kdrText;
    Ref<ui::Text> wlrText;
    Ref<ui::Text> killstreakText;
    Ref<ui::Text> gamesCompletedText;
    Ref<ui::Text> gamesAbandonedText;
    Ref<ui::Text> weeklyAchievementsText;
    Ref<ui::Text> honourLevel;

    /// "-" in the counts while a player's statistics are on their way.
    void SetInitialValues();
    /// Absent statistics count as 0.
    void SetCombatRecordUI(const Statistics& statistics);

    /// `completed` and `abandoned` games as a share of kept games, with its label.
    static std::string HonourLevel(int completed, int abandoned);
    /// `a` ÷ `b` with one decimal: `a` itself when `b` is 0.
    static std::string Ratio(int a, int b);
};

}  // namespace railhead
