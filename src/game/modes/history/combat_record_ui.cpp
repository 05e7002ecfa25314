/*
 * Writes a player's statistics into the record's texts and works out the figures that are not read
 * from them directly: completed games, the two ratios and the honour level. Each text is optional,
 * as Show skips an empty reference, and a statistic missing from the map reads as 0.
 */
#include "game/modes/history/combat_record_ui.h"

#include "base/numbers.h"
#include "game/common/utilities.h"

namespace railhead {
namespace {

void Show(const Ref<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

int Read(const CombatRecordUI::Statistics& statistics, std::string_view name) {
    // A lookup by string_view needs no temporary string, as the map's std::less<> compares the two
    // directly.
    const auto found = statistics.find(name);
    return found == statistics.end() ? 0 : found->second;
}

}  // namespace

// Texts outside this list, such as the ratios and the honour level, keep what they show.
void CombatRecordUI::SetInitialValues() {
    for (const Ref<ui::Text>* text :
         {&killsText, &alphaKillsText, &assistsText, &deathsText, &winsText, &defeatsText, &drawsText,
          &killstreakText, &meleeKillsText, &sentryGunKillsText}) {
        Show(*text, "-");
    }
}

void CombatRecordUI::SetCombatRecordUI(const Statistics& statistics) {
    const int kills = Read(statistics, "Kills");
    const int deaths = Read(statistics, "Deaths");
    const int wins = Read(statistics, "Wins");
    const int defeats = Read(statistics, "Defeats");
    const int draws = Read(statistics, "Draws");
    const int abandoned = Read(statistics, "Games_abandoned");
    const auto abbreviated = [](int value) { return Utilities::AbbreviateNumber(static_cast<float>(value)); };

    Show(killsText, FormatGrouped(kills));
    Show(alphaKillsText, FormatGrouped(Read(statistics, "Alpha_kills")));
    Show(meleeKillsText, FormatGrouped(Read(statistics, "Melee_kills")));
    Show(sentryGunKillsText, FormatGrouped(Read(statistics, "Sentry_gun_kills")));
    Show(assistsText, FormatGrouped(Read(statistics, "Assists")));
    Show(deathsText, FormatGrouped(deaths));
    Show(winsText, FormatGrouped(wins));
    Show(defeatsText, FormatGrouped(defeats));
    Show(drawsText, abbreviated(draws));
    Show(killstreakText, abbreviated(Read(statistics, "Killstreak")));
    Show(gamesAbandonedText, abbreviated(abandoned));
    Show(weeklyAchievementsText, abbreviated(Read(statistics, "Weekly_achievements")));
    Show(gamesCompletedText, FormatGrouped(static_cast<std::int64_t>(wins) + defeats + draws));
    Show(honourLevel, HonourLevel(wins + defeats + draws, abandoned));
    Show(kdrText, Ratio(kills, deaths));
    Show(wlrText, Ratio(wins, defeats));
}

std::string CombatRecordUI::Ratio(int a, int b) {
    if (a == 0) return "0.0";
    // The cast keeps the fraction: 5 and 2 give "2.5", where integer division would give 2. With
    // `b` at 0, 7 gives "7.0".
    return FormatFixed(b == 0 ? a : static_cast<double>(a) / b, 1);
}

std::string CombatRecordUI::HonourLevel(int completed, int abandoned) {
    constexpr char kVeryBad[] = "<color=red> (Very Bad)</color>";
    // Taken first, as the share below divides by `completed`. No games at all is pending;
    // abandoned games alone count as 0%.
    if (completed == 0)
        return abandoned == 0 ? "<color=lightblue>(Pending)</color>" : std::string("0%") + kVeryBad;
    const float honour = 100.0f - static_cast<float>(abandoned) / static_cast<float>(completed) * 100.0f;
    // The label goes by the unrounded share: 12 abandoned to 250 completed leave 95.2, shown as
    // 95% and "Very good", while exactly 95 is "Good".
    const char* label = honour > 95   ? "<color=aqua> (Very good)</color>"
                        : honour > 90 ? "<color=lime> (Good)</color>"
                        : honour > 80 ? "<color=yellow> (Okay)</color>"
                        : honour > 70 ? "<color=orange> (Bad)</color>"
                                      : kVeryBad;
    return std::to_string(RoundToInt(honour)) + "%" + label;
}

}  // namespace railhead
