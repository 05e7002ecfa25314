#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

class CombatRecordUI;
class Scene;

namespace ui {
class Button;
class Canvas;
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace ui

/// Another player's profile: name, level, grade, lifetime record, character and beta badge, with the
/// buttons to befriend, unfriend or report the player. It also publishes the local player's grade, and holds
/// the badges of the grades that other screens show.
class PlayerProfileManager : public Behaviour {
public:
    using Statistics = std::map<std::string, int, std::less<>>;

    static constexpr Instance<PlayerProfileManager> instance{};
    static constexpr int kGrades = 11;

    /// True while a profile is open.
    bool profile = false;
    std::string currentId;
    std::string currentName;
    Ref<Object> betaTester;
    /// The pictures of the badges, by grade.
    std::array<std::string, kGrades> gradeSprites;

    // The screen. The main canvas fades out while the profile's is shown.
    Ref<ui::Canvas> mainCanvas;
    Ref<Object> profileCanvas;
    /// Shades the match behind a profile opened there, where no stand fills the middle.
    Ref<Object> matchBackdrop;
    Ref<CombatRecordUI> combatRecordUI;
    Ref<ui::Text> nameText;
    Ref<ui::Text> rankText;
    Ref<ui::Button> addFriendButton;
    Ref<ui::Button> removeFriendButton;
    Ref<ui::Button> reportButton;
    /// The player's grade, and the grades to browse.
    Ref<ui::Slider> currentGrades;
    Ref<ui::Text> currentGradesText;
    Ref<ui::Slider> allGrades;
    Ref<ui::Text> allGradesText;
    /// Appears when the statistics have come.
    Ref<Object> currentGradeBubble;
    /// Shown while the browsed grade is another than the player's.
    Ref<Object> gradeBubble;
    Ref<Object> currentGradeMarker;
    Ref<ui::Image> currentGradeIcon;

    /// Opens a profile from a row that knows the player's level.
    void SetPlayerProfile(const std::string& playerName, const std::string& playerRank,
                          const std::string& playerId);
    /// Opens a profile from a name alone, whose level is fetched.
    void SetPlayerProfile(const std::string& playerName, const std::string& playerId);
    void GotPlayerStatistics(const Statistics& statistics);
    void SetRank(const std::string& playerRank);
    /// The close button: also brings back the own character.
    void CloseProfile();
    /// Swaps the canvases back as a match sets up its interface.
    void CloseProfileUI();

    void AddPlayerPopUp();
    void RemovePlayerPopUp();
    void AddPlayer();
    void RemovePlayer();
    void ReportPlayer();
    /// The gateway could not befriend or unfriend `playerId`: the buttons show what is so.
    void FriendChangeFailed(const std::string& playerId, bool wasFriend);

    /// Publishes the local player's grade and wins to the room.
    void SaveGradeToPhoton();
    /// The browsing slider moved.
    void GetGrade(float value);

    /// Counts the profiles opened and closed. An answer asked for by an earlier one is dropped.
    int Opening() const { return opening_; }
    bool Shows(int opening) const { return profile && opening == opening_; }

    /// By wins: the text of the player's grade, and the one shown while browsing.
    static const std::string& GradeText(int grade);
    static const std::string& BrowsingText(int grade);

private:
    void OnCreate() override;
    void OnSceneLoaded(Scene& scene);

    /// Without a level, it is fetched.
    void Open(const std::string& playerName, const std::string& playerId, const std::string* playerRank);
    void ShowFriendButtons(bool isFriend);
    void SetGradeDisplay(int wins);
    void ShowCanvases(bool profileShown);

    int opening_ = 0;
    int grade_ = 0;
    float mainOpacity_ = 1;
};

/// The form that reports a player, with a reason.
class ReportManager : public Behaviour {
public:
    static constexpr Instance<ReportManager> instance{};

    Ref<Object> reportPanel;
    /// The reported player's name, shown as it stands.
    Ref<ui::Text> titleText;
    Ref<ui::Dropdown> dropdown;
    /// What is sent for each option of the dropdown, in its order.
    std::vector<std::string> reasons;
    std::string reporteeId;

    /// Fills the form for this player and opens it.
    void GetReporteeId(const std::string& input, const std::string& name);
    void ToggleUI();
    /// The send button.
    void ReportPlayer();
    std::string GetReason() const;

private:
    void OnCreate() override;
};

}  // namespace railhead
