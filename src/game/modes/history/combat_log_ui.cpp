/*
 * Fills one row of the match history from a CombatLogData: result, length, age and the names of
 * both teams. Fill sets myDateTime before the age is written, and OnEnable writes the age anew
 * when the row is enabled. Records with `players` and legacy ones with names by team take separate
 * ways through Fill, and both end in AddName.
 */
#include "game/modes/history/combat_log_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "game/backend/community/name_ui.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_data.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/localization/localized_text.h"
#include "game/modes/history/combat_log_data.h"

namespace railhead {
namespace {

/// Whether `outcome` is the text of `key` in any of the shipped languages: the banner was in the language
/// of the day.
bool IsOutcome(Runtime& runtime, const std::string& outcome, std::string_view key) {
    return std::ranges::any_of(kLanguages, [&](const Language& language) {
        const StringTable& table = runtime.GetAssets().Get<StringTable>(language.file);
        const auto found = table.texts.find(key);
        return found != table.texts.end() && found->second == outcome;
    });
}

}  // namespace

void CombatLogUI::OnEnable() {
    UpdateTimestamp();
}

void CombatLogUI::Fill(const CombatLogData& log) {
    myDateTime = Utilities::CreateDateTime(log.dateTime);
    if (gameTimeText) gameTimeText->SetText(GameTime(log.gameTime));
    if (outcomeText) {
        outcomeText->SetLiteral(log.outcome);
        // Stands when the text is neither victory nor defeat in any shipped language; the colour
        // is then left as it is.
        const char* key = "draw";
        if (IsOutcome(GetRuntime(), log.outcome, "victory")) {
            outcomeText->style.colour = victoryColor;
            key = "victory";
        } else if (IsOutcome(GetRuntime(), log.outcome, "defeat")) {
            outcomeText->style.colour = defeatColor;
            key = "defeat";
        }
        // Newer records are tied to the key, whereas a legacy one keeps the literal text set
        // above.
        if (!log.IsLegacy()) {
            LocalizedText& text =
                outcomeText->GetObject().Add<LocalizedText>([&](LocalizedText& made) { made.key = key; });
            // Shown in the language in use from the start, hidden page or not.
            if (LocalizationManager::instance && LocalizationManager::instance->IfLocalizaledValueExists(key))
                text.Refresh();
        }
    }
    // OnEnable may have run before myDateTime was set, and written "-".
    UpdateTimestamp();

    if (!log.IsLegacy()) {
        // An empty team matches neither test, so one who left early appears in no panel.
        for (const PlayerData& player : log.players) {
            if (player.playerTeam == "Blue") AddName(player.playerName, player.playerId, teamAPanel);
            if (player.playerTeam == "Red") AddName(player.playerName, player.playerId, teamBPanel);
        }
        return;
    }
    // A name listed for both teams stays with the first.
    for (const std::string& name : log.redPlayers) AddName(name, {}, teamBPanel);
    for (const std::string& name : log.bluePlayers) {
        if (std::ranges::find(log.redPlayers, name) == log.redPlayers.end()) AddName(name, {}, teamAPanel);
    }
}

void CombatLogUI::AddName(const std::string& name, const std::string& id, const Ref<Object>& panel) {
    if (!nameTemplate || !panel) return;
    Object& made = GetRuntime().Instantiate("Name", nameTemplate, {.parent = panel.Get()});
    made.SetActive(true);
    const Ref<NameUI> row = made.Get<NameUI>();
    if (!row) return;
    if (row->nameText) row->nameText->SetLiteral(name);
    row->nameId = id;
    // One's own row is found by display name, as legacy names come with an empty id.
    if (PlayFabManager::instance && name == PlayFabManager::instance->DisplayName()) row->SetToMyColor();
}

void CombatLogUI::UpdateTimestamp() {
    if (!timestampText) return;
    timestampText->SetLiteral(myDateTime ? Age(Utilities::LocalNow() - *myDateTime) : "-");
}

std::string CombatLogUI::GameTime(float seconds) {
    // Rounded before the split, so 119.6 seconds become 120 and "02:00", never "01:60". Hours are
    // not split off: 3725 seconds give "62:05".
    const int whole = RoundToInt(seconds);
    return FormatPadded(whole / 60, 2) + ":" + FormatPadded(whole % 60, 2);
}

std::string CombatLogUI::Age(std::chrono::milliseconds age) {
    using namespace std::chrono;
    const double totalSeconds = duration<double>(age).count();
    // A negative age, from a date ahead of the local clock, ends here as well.
    if (totalSeconds < 60) return " 0m";
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(age).count();
    const auto hours = duration_cast<std::chrono::hours>(age).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(age).count() % 60;
    if (totalSeconds > 365.0 * 86400) {
        // The days left over run from 1 to 365, not from 0. For 400 days, 34 / 365 + 1 gives 1
        // year and 34 % 365 + 1 gives 35 days; 730 days give "1 y 365d" and 731 give "2 y 1d".
        const std::int64_t years = days > 365 ? (days - 366) / 365 + 1 : 0;
        const std::int64_t rest = days > 365 ? (days - 366) % 365 + 1 : days;
        return fmt::format("{} y {}d", years, rest);
    }
    if (totalSeconds > 86400) return fmt::format("{}d {}h", days, hours);
    if (totalSeconds > 3600) return fmt::format("{}h {}m", hours, minutes);
    return FormatFixed(totalSeconds / 60, 0) + "m";
}

}  // namespace railhead
