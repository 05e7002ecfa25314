/*
 * Opens the rewards panel on the local player's grade: OnEnable works it out from the wins and
 * lights one outline, remembering the grade in activeGrade. Without a gateway the wins count as 0.
 */
#include "game/backend/community/beta_rewards.h"

#include <algorithm>

#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"

namespace railhead {

std::array<Ref<Object>, 10> BetaRewards::Outlines() const {
    return {deputy, captain, major, chief, general, hero, champion, master, legend, alphaLegend};
}

void BetaRewards::OnEnable() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const int grade = PlayFabManager::GetGrade(gateway ? gateway->Statistic(statistics::kWins) : 0);
    const std::array<Ref<Object>, 10> outlines = Outlines();
    // The old outline is put out only after a change of grade.
    if (grade != activeGrade) {
        for (const Ref<Object>& outline : outlines) {
            if (outline) outline->SetActive(false);
        }
    }
    // A recruit is shown the first reward to earn.
    const Ref<Object>& outline = outlines[static_cast<std::size_t>(std::clamp(grade, 1, 10) - 1)];
    if (outline) outline->SetActive(true);
    activeGrade = grade;
}

}  // namespace railhead
