/*
 * Formats a player's match figures and writes them into their widgets; the texts come ready-made,
 * while time and distance come as numbers and get their units here.
 */
#include "game/backend/progress/stats_ui.h"

#include <algorithm>

#include "base/numbers.h"

namespace railhead {

namespace {

// A widget that is not set up is skipped, so a panel may leave figures out.
void Put(const Ref<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

std::string StatsUI::FormatObjectiveTime(float seconds) {
    // A negative time shows as 00:00. There is no hour field: 3600 seconds give 60:00.
    const int whole = std::max(0, ToInt(seconds));
    return FormatPadded(whole / 60, 2) + ":" + FormatPadded(whole % 60, 2);
}

std::string StatsUI::FormatDistance(float distance) {
    return FormatFixed(distance / 1000, 2) + "KM";
}

void StatsUI::UpdateUI(const std::string& kills, const std::string& deaths, const std::string& assists,
                       const std::string& accuracy, const std::string& damage, float time, float distance,
                       const std::string& xp, const std::string& killstreak) {
    Put(killsText, kills);
    Put(deathsText, deaths);
    Put(assistsText, assists);
    Put(accuracyText, accuracy + "%");
    Put(damageDealtText, damage);
    Put(objectiveTimeText, FormatObjectiveTime(time));
    Put(distanceTravelled, FormatDistance(distance));
    Put(xpGainedText, xp);
    Put(bestKillstreak, killstreak);
}

}  // namespace railhead
