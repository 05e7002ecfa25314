#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "protocol/accounts/records.h"

namespace railhead {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One row of a leaderboard: position, grade, name, level and the board's figure.
class LeaderboardUI : public Behaviour {
public:
    Ref<ui::Text> rankText;
    Ref<ui::Text> nameText;
    Ref<ui::Text> valueText;
    Ref<ui::Text> positionText;
    Ref<Object> friendIcon;
    /// Pictures for `statIcon`.
    std::string killsSprite;
    std::string winsSprite;
    Ref<ui::Image> statIcon;
    Ref<ui::Image> panel;
    Ref<ui::Image> gradeImage;
    /// The own row's panel, and its texts.
    Colour myColor = kWhite;
    Colour grey{0.5f, 0.5f, 0.5f, 1};
    std::string playfabId;

    /// `name` is shown as it stands, markup and all. `icon` is the board.
    void SetUI(const std::string& name, const std::string& value, const std::string& position,
               const std::string& rank, const std::string& id, const std::string& icon, int grade);
    /// Opens the profile of the row's player.
    void ToggleMyProfile();
};

/// The four leaderboards of the menu: lifetime and weekly kills and wins. Each shows the top of its board,
/// and the player's own row below when the player is not among them.
class LeaderboardManager : public Behaviour {
public:
    using Entries = std::vector<protocol::api::LeaderboardEntry>;

    static constexpr Instance<LeaderboardManager> instance{};

    // The last fetched entries of each board.
    Entries killsEntries;
    Entries winsEntries;
    Entries weeklyKillsEntries;
    Entries weeklyWinsEntries;
    /// "Kills" or "Wins", for the weekly boards too; empty until a board is chosen.
    std::string currentLeaderboard;
    std::vector<Ref<LeaderboardUI>> activeLeaderboardUIs;

    // The screen.
    Template LeaderboardTemplate;
    Ref<Object> rowParent;
    /// Shown for a board without entries.
    Ref<Object> placeholder;
    /// Shown instead of the placeholder while an empty board's fetch is out.
    Ref<Object> loading;
    Ref<ui::Button> weeklyButton;
    Ref<ui::Button> lifetimeButton;
    Ref<ui::Button> winsButton;
    Ref<ui::Button> killsButton;
    Ref<ui::Image> winsIcon;
    Ref<ui::Image> killsIcon;
    /// For the icon of the board that is not chosen, and of the one that is.
    Colour tintColor = kWhite.WithAlpha(0.5f);
    Colour fullColor = kWhite;

    /// Fetches the four boards again.
    void UpdateLeaderboards();
    // The gateway hands each fetched board to one of these.
    void GetKillsEntries(const Entries& entries);
    void GetWinsEntries(const Entries& entries);
    void GetWeeklyKillsEntries(const Entries& entries);
    void GetWeeklyWinsEntries(const Entries& entries);
    /// A board's fetch has failed, and its last list stays.
    void FetchFailed(const std::string& board);

    void SetLeaderboardToKills();
    void SetLeaderboardToWins();
    void SetLeaderboardToWeeklyKills();
    void SetLeaderboardToWeeklyWins();
    // The same, with the click's sound and vibration.
    void OpenKills();
    void OpenWins();
    void OpenWeeklyKills();
    void OpenWeeklyWins();
    void OpenWeeklyPanel();
    void OpenLifetimePanel();
    /// Shows the lifetime boards when the screen opens for the first time.
    void ShowFirstBoard();

    /// Counts the boards shown, so that an answer knows whether the board it was asked for is still on
    /// screen.
    int ShownBoard() const { return boardsShown_; }
    /// Adds the player's own row below the board, unless another board has been shown since `shownBoard`.
    void CreatePlayerLeaderboardUI(const protocol::api::LeaderboardEntry& entry, const std::string& statName,
                                   int shownBoard);
    /// The board on screen, by its statistic; empty before the first.
    const std::string& ShownStatistic() const { return shown_; }

private:
    void OnCreate() override;
    void Start() override;

    void SetLeaderboardUIs(const Entries& entries, const std::string& board);
    void AddRow(const protocol::api::LeaderboardEntry& entry, const std::string& board,
                const std::string& id);
    /// Keeps a fetched board, and builds it if it is on screen waiting for it.
    void Receive(Entries& kept, const Entries& entries, const std::string& board);
    void ShowWaiting();
    void ChooseBoard(bool kills, bool weekly);
    void ChooseTab(bool weekly);

    int boardsShown_ = 0;
    std::string shown_;
    /// The boards whose fetch is out.
    std::vector<std::string> fetching_;
};

}  // namespace railhead
