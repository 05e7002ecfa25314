#pragma once

#include <optional>
#include <string>

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace railhead {

struct CombatLogData;

/// One match in the history: the result, the length, how long ago, and both teams.
class CombatLogUI : public Behaviour {
public:
    /// The match's end; nothing when the stored date is none.
    std::optional<UtcTime> myDateTime;
    Ref<ui::Text> outcomeText;
    Ref<ui::Text> gameTimeText;
    Ref<ui::Text> timestampText;
    /// Builds one name, with a `NameUI`.
    Template nameTemplate;
    /// The names of "Blue" and of "Red".
    Ref<Object> teamAPanel;
    Ref<Object> teamBPanel;
    Colour victoryColor = kWhite;
    Colour defeatColor = kWhite;

    void Fill(const CombatLogData& log);
    /// The time since the match.
    void UpdateTimestamp();

    /// 125 seconds give "02:05".
    static std::string GameTime(float seconds);
    /// " 0m", "45m", "1h 1m", "1d 1h", "1 y 35d".
    static std::string Age(std::chrono::milliseconds age);

private:
    void OnEnable() override;
    void AddName(const std::string& name, const std::string& id, const Ref<Object>& panel);
};

}  // namespace railhead
