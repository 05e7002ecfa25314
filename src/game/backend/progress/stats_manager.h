#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/ui/text.h"

namespace railhead {

/// The menu's statistics: the lifetime wins and kills, the welcome message and the recruit mode, all
/// recomputed from the account's last fetched statistics at every refresh.
class StatsManager : public Behaviour {
public:
    static constexpr Instance<StatsManager> instance{};

    /// Below this many wins a player is a recruit, unless the title data says otherwise.
    static constexpr int kRecruitWins = 20;
    /// Device preference: the welcome panel was shown once.
    static constexpr char kWelcomePanel[] = "WelcomePanel";

    Ref<ui::Text> winsText;
    Ref<ui::Text> killsText;
    /// The rows of the end-of-match figures, shown one after another.
    std::vector<Ref<Object>> endGameStats;

    void UpdateMainMenuStats();
    void ActivateWelcomePanel();

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace railhead
