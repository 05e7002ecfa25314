/*
 * Keeps the last fetched list of four leaderboards and builds the rows of the one on screen.
 * UpdateLeaderboards notes the four as being fetched and asks the gateway; the answers go through
 * Receive, which stores them and builds rows only for a shown board that has none. Choosing a tab
 * or a board goes through ChooseBoard to SetLeaderboardUIs, which replaces the rows from the kept
 * list without a new fetch of the board. If the player is not in that list, the own row is asked
 * for separately and arrives later at CreatePlayerLeaderboardUI.
 */
#include "game/backend/community/leaderboard_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/utilities.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

using protocol::api::LeaderboardEntry;

constexpr char kKillsBoard[] = "Kills";
constexpr char kWinsBoard[] = "Wins";
constexpr Colour kChosenText = kWhite;
constexpr Colour kOtherText = kWhite.WithAlpha(0.5f);

// A statistic that the entry lacks counts as 0, so a player without wins on record gets the grade
// of 0 wins.
int StatisticOf(const LeaderboardEntry& entry, std::string_view name) {
    const auto found = std::ranges::find(entry.statistics, name, &protocol::api::Statistic::name);
    return found == entry.statistics.end() ? 0 : found->value;
}

// Empty while there is no gateway, so callers must not take two empty ids for a match.
std::string OwnId() {
    return PlayFabManager::instance ? PlayFabManager::instance->PlayFabId : std::string();
}

bool IsFriend(const std::string& id) {
    return MatchMaking::instance && std::ranges::count(MatchMaking::instance->friendsUserIDs, id) > 0;
}

void Paint(const Ref<ui::Text>& text, Colour colour) {
    if (text) text->style.colour = colour;
}

/// Marks the board or tab that is chosen, which cannot be pressed again.
void Choose(const Ref<ui::Button>& button, bool chosen) {
    if (!button) return;
    button->interactable = !chosen;
    if (button->label) button->label->style.colour = chosen ? kChosenText : kOtherText;
}

void Tint(const Ref<ui::Image>& icon, Colour colour) {
    if (icon) icon->tint = colour;
}

}  // namespace

// The own row's colours are set here but never put back for another player, which works because
// AddRow makes a new row for each entry.
void LeaderboardUI::SetUI(const std::string& name, const std::string& value, const std::string& position,
                          const std::string& rank, const std::string& id, const std::string& icon,
                          int grade) {
    // Display names are whatever the players typed: never markup.
    if (nameText) nameText->SetLiteral(name);
    if (rankText) rankText->SetLiteral(rank);
    if (valueText) {
        // A value that does not parse as a number is shown as 0.
        valueText->SetText(Utilities::AbbreviateNumber(static_cast<float>(ParseDouble(value).value_or(0))));
    }
    if (positionText) positionText->SetLiteral("#" + position);
    playfabId = id;

    // An entry without an id is never the own row, even while the own id is still empty.
    const bool own = !id.empty() && id == OwnId();
    if (own) {
        if (panel) panel->tint = myColor;
        if (statIcon) statIcon->tint = grey;
        for (const Ref<ui::Text>& text : {rankText, nameText, valueText}) Paint(text, grey);
    }
    if (friendIcon) friendIcon->SetActive(!own && IsFriend(id));
    // Both wins boards share a picture, and any other board name falls to the kills picture.
    const bool wins = icon == statistics::kWins || icon == statistics::kWeeklyWins;
    if (statIcon) statIcon->picture = wins ? winsSprite : killsSprite;
    if (gradeImage) ShowGrade(*gradeImage, grade);
}

void LeaderboardUI::ToggleMyProfile() {
    if (!PlayerProfileManager::instance || !nameText || !rankText) return;
    PlayerProfileManager::instance->SetPlayerProfile(nameText->GetText(), rankText->GetText(), playfabId);
}

// The first manager to be created becomes the instance; a later one leaves it alone, and its Start
// fetches nothing.
void LeaderboardManager::OnCreate() {
    if (!instance) instance = this;
}

void LeaderboardManager::Start() {
    if (instance == this) UpdateLeaderboards();
}

void LeaderboardManager::UpdateLeaderboards() {
    if (!PlayFabManager::instance) return;
    // The list is filled before the requests go out, so that an answer or a failure finds its
    // board there to strike off, however soon it comes.
    fetching_ = {statistics::kKills, statistics::kWins, statistics::kWeeklyKills, statistics::kWeeklyWins};
    ShowWaiting();
    PlayFabManager& gateway = *PlayFabManager::instance;
    gateway.GetKillsLeaderboard();
    gateway.GetWinsLeaderboard();
    gateway.GetWeeklyKillsLeaderboard();
    gateway.GetWeeklyWinsLeaderboard();
}

void LeaderboardManager::GetKillsEntries(const Entries& entries) {
    Receive(killsEntries, entries, statistics::kKills);
}

void LeaderboardManager::GetWinsEntries(const Entries& entries) {
    Receive(winsEntries, entries, statistics::kWins);
}

void LeaderboardManager::GetWeeklyKillsEntries(const Entries& entries) {
    Receive(weeklyKillsEntries, entries, statistics::kWeeklyKills);
}

void LeaderboardManager::GetWeeklyWinsEntries(const Entries& entries) {
    Receive(weeklyWinsEntries, entries, statistics::kWeeklyWins);
}

void LeaderboardManager::Receive(Entries& kept, const Entries& entries, const std::string& board) {
    kept = entries;
    // The board must leave the list before the rows are built, because SetLeaderboardUIs ends in
    // ShowWaiting: an empty answer would otherwise go on showing as loading instead of the
    // placeholder.
    std::erase(fetching_, board);
    // A board with rows stays as it is until it is chosen again; one that shows it is waiting is built now.
    if (board == shown_ && activeLeaderboardUIs.empty()) SetLeaderboardUIs(kept, board);
}

// The kept entries are untouched. If the failed board is on screen without rows, the loading sign
// gives way to the placeholder.
void LeaderboardManager::FetchFailed(const std::string& board) {
    std::erase(fetching_, board);
    ShowWaiting();
}

void LeaderboardManager::ShowWaiting() {
    // With rows on screen, or before the first board is chosen, both signs are off. Otherwise
    // exactly one is on: loading while the shown board is still being fetched, the placeholder
    // once it is not.
    const bool empty = activeLeaderboardUIs.empty() && !shown_.empty();
    const bool waiting = empty && std::ranges::count(fetching_, shown_) > 0;
    if (loading) loading->SetActive(waiting);
    if (placeholder) placeholder->SetActive(empty && !waiting);
}

void LeaderboardManager::SetLeaderboardUIs(const Entries& entries, const std::string& board) {
    // The count goes up even when the same board is shown again, since its rows are rebuilt and an
    // own row asked for earlier no longer belongs to them.
    ++boardsShown_;
    shown_ = board;
    for (const Ref<LeaderboardUI>& row : activeLeaderboardUIs) {
        if (row) row->GetObject().Destroy();
    }
    activeLeaderboardUIs.clear();
    for (const LeaderboardEntry& entry : entries) AddRow(entry, board, entry.playerId);
    ShowWaiting();
    // An empty board asks for no own row; its turn comes when Receive builds the board with
    // entries.
    if (entries.empty()) return;

    const std::string own = OwnId();
    const bool ownIsShown = std::ranges::count(entries, own, &LeaderboardEntry::playerId) > 0;
    if (!ownIsShown && PlayFabManager::instance)
        PlayFabManager::instance->GetPlayerPositionInLeaderboard(board);
}

// The id is passed apart from the entry so that the own row can carry the local account's id, by
// which SetUI recognises and colours it.
void LeaderboardManager::AddRow(const LeaderboardEntry& entry, const std::string& board,
                                const std::string& id) {
    if (!LeaderboardTemplate || !rowParent) return;
    // Positions count from 0 in the entry and from 1 on screen: position 0 becomes "Entry1" and
    // "#1".
    Object& made = GetRuntime().Instantiate("Entry" + std::to_string(entry.position + 1), LeaderboardTemplate,
                                            {.parent = rowParent.Get()});
    // The new row is already among the children, so the last index is their number less one: with
    // 4 children it goes to 3, below the rows made before it.
    made.SetSiblingIndex(static_cast<int>(rowParent->Children().size()) - 1);
    made.SetActive(true);
    const Ref<LeaderboardUI> row = made.Get<LeaderboardUI>();
    if (!row) return;
    row->SetUI(entry.displayName, std::to_string(entry.statValue), std::to_string(entry.position + 1),
               FormatPadded(StatisticOf(entry, statistics::kRank), 2), id, board,
               PlayFabManager::GetGrade(StatisticOf(entry, statistics::kWins)));
    activeLeaderboardUIs.push_back(row);
}

void LeaderboardManager::CreatePlayerLeaderboardUI(const LeaderboardEntry& entry, const std::string& statName,
                                                   int shownBoard) {
    // Each showing of a board asks for its own row: an answer to an earlier one would add a second row, or
    // the row of another board.
    if (shownBoard != boardsShown_ || statName != shown_) {
        log::Info("The own row of {} came after its board had gone", statName);
        return;
    }
    log::Info("CREATING LEADERBOARD UI");
    AddRow(entry, statName, OwnId());
}

void LeaderboardManager::ChooseBoard(bool kills, bool weekly) {
    // Only the kind is kept, not the tab: with "Kills" set by the weekly board, ChooseTab(false)
    // goes on to the lifetime kills.
    currentLeaderboard = kills ? kKillsBoard : kWinsBoard;
    if (kills) {
        SetLeaderboardUIs(weekly ? weeklyKillsEntries : killsEntries,
                          weekly ? statistics::kWeeklyKills : statistics::kKills);
    } else {
        SetLeaderboardUIs(weekly ? weeklyWinsEntries : winsEntries,
                          weekly ? statistics::kWeeklyWins : statistics::kWins);
    }
    Choose(killsButton, kills);
    Choose(winsButton, !kills);
    Tint(killsIcon, kills ? fullColor : tintColor);
    Tint(winsIcon, kills ? tintColor : fullColor);
}

void LeaderboardManager::SetLeaderboardToKills() {
    ChooseBoard(true, false);
}

void LeaderboardManager::SetLeaderboardToWins() {
    ChooseBoard(false, false);
}

void LeaderboardManager::SetLeaderboardToWeeklyKills() {
    ChooseBoard(true, true);
}

void LeaderboardManager::SetLeaderboardToWeeklyWins() {
    ChooseBoard(false, true);
}

void LeaderboardManager::OpenKills() {
    SetLeaderboardToKills();
    ClickFeedback();
}

void LeaderboardManager::OpenWins() {
    SetLeaderboardToWins();
    ClickFeedback();
}

void LeaderboardManager::OpenWeeklyKills() {
    SetLeaderboardToWeeklyKills();
    ClickFeedback();
}

void LeaderboardManager::OpenWeeklyWins() {
    SetLeaderboardToWeeklyWins();
    ClickFeedback();
}

void LeaderboardManager::ChooseTab(bool weekly) {
    Choose(weeklyButton, weekly);
    Choose(lifetimeButton, !weekly);
    // Anything but kills, nothing chosen yet included, shows the wins.
    ChooseBoard(currentLeaderboard == kKillsBoard, weekly);
    // The board buttons now open the boards of this tab.
    const auto rewire = [this](const Ref<ui::Button>& button, void (LeaderboardManager::*open)()) {
        if (!button) return;
        // Without clearing, a press would also run the action of the other tab and build two
        // boards in turn.
        button->ClearActions();
        button->AddAction(*this, [this, open] { (this->*open)(); });
    };
    rewire(winsButton, weekly ? &LeaderboardManager::OpenWeeklyWins : &LeaderboardManager::OpenWins);
    rewire(killsButton, weekly ? &LeaderboardManager::OpenWeeklyKills : &LeaderboardManager::OpenKills);
}

void LeaderboardManager::OpenWeeklyPanel() {
    ChooseTab(true);
    ClickFeedback();
}

void LeaderboardManager::OpenLifetimePanel() {
    ChooseTab(false);
    ClickFeedback();
}

void LeaderboardManager::ShowFirstBoard() {
    // The first opening lands on the lifetime wins, since no kind is chosen yet; later openings
    // leave the last board as it was.
    if (currentLeaderboard.empty()) ChooseTab(false);
}

}  // namespace railhead
