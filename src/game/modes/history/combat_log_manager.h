#pragma once

#include <string>
#include <vector>

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/modes/history/combat_log_data.h"

namespace railhead {

class CombatLogUI;

/// The signed-in player's last matches, newest on top, kept in the account's data. The rows are built while
/// the list is shown, and let go when it is hidden: the matches themselves are kept all the while.
class CombatLogManager : public Behaviour {
public:
    static constexpr Instance<CombatLogManager> instance{};

    /// A match beyond this many drops the oldest.
    static constexpr std::size_t kMostLogs = 10;

    /// Builds one row, with a `CombatLogUI`.
    Template combatLogTemplate;
    /// Where the rows go, newest first.
    Ref<Object> combatLogContent;
    /// Oldest first, like the rows.
    std::vector<CombatLogData> activeCombatLogs;
    /// Empty while the list is hidden.
    std::vector<Ref<CombatLogUI>> activeCombatLogUIs;
    /// Shown while the history is empty.
    Ref<Object> placeholder;

    /// A match that has just ended. It is stored at once.
    void AddCombatLog(std::string outcome, UtcTime dateTime, float gameTime, std::vector<PlayerData> players);

    /// Shows the signed-in account's history.
    void Load();
    /// Forgets the history in hand, as at a change of account.
    void Clear();
    void Save();

private:
    void OnCreate() override;
    void Start() override;
    void OnPause(bool paused) override;
    void Update() override;

    void BuildRow(const CombatLogData& log);
    void DropRows();
    void SetPlaceholder(bool shown);
    /// Whether the history in hand is that of the account signed in now.
    bool HoldsCurrentAccount() const;

    /// The account whose history is in hand; empty before it was read.
    std::string loadedFor_;
    /// Whether the rows stand for the matches in hand, as they do while the list is shown.
    bool rowsBuilt_ = false;
};

}  // namespace railhead
