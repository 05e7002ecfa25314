#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

class PushManager;
class Scene;
class Vignette;

/// The root of the interface that stays across scene loads. It ends with the login, so that the next
/// account inherits nothing of this one.
class PersistantCanvas : public Behaviour {
public:
    static constexpr Instance<PersistantCanvas> instance{};

    /// Shown in the menu scene only.
    Ref<Object> menuOnly;

private:
    void OnCreate() override;
    void OnSceneLoaded(Scene& scene);
};

/// The menu bar and its panels, of which at most one is open, and the overlays around them.
class PersistentMenuManager : public Behaviour {
public:
    static constexpr Instance<PersistentMenuManager> instance{};

    Ref<Object> FriendsList;
    Ref<Object> SettingsPanel;
    /// Covers the place of the bar while the settings are open in a match.
    Ref<Object> SettingsPanelBG;
    Ref<Object> AccountSettings;
    /// The match history, the lifetime record, and one match of the history.
    Ref<Object> CombatLogs;
    Ref<Object> CombatRecord;
    Ref<Object> CombatLog;
    Ref<Object> Leaderboard;
    Ref<Object> DevSettings;
    Ref<Object> Messages;
    Ref<Object> achievements;
    /// The panel that was opened through the bar, if any.
    Ref<Object> activeMenu;

    /// Each has a child named "Marker".
    Ref<ui::Button> FriendsListButton;
    Ref<ui::Button> SettingsButton;
    Ref<ui::Button> AccountButton;
    Ref<ui::Button> CombatLogButton;
    Ref<ui::Button> CombatRecordButton;
    Ref<ui::Button> LeaderboardButton;
    Ref<ui::Button> DevSettingsButton;
    Ref<ui::Button> MessageButton;
    Ref<ui::Button> achievementsButton;

    Ref<Object> mainPanel;
    /// Its first child is the usual layout, its second the one for a party.
    Ref<Object> Stats;
    Ref<Object> SkinCustomizerButton;
    Ref<Object> leave;
    Ref<Object> leaveWithPartyButton;
    Ref<Object> usernamePanel;
    Ref<Object> betaRewardsButton;
    Ref<ui::Text> versionHistory;
    Ref<ui::Text> pingText;
    Ref<PushManager> pushManager;
    /// Where the community button leads.
    std::string communityLinkUrl;

    Ref<Object> WelcomePanel;
    Ref<Object> WelcomePanel2;
    Ref<Object> WelcomePanelMenu;
    Ref<ui::Text> WelcomeText;
    Ref<ui::Text> WelcomeTextTitle;
    Ref<Object> progressionPanel;
    Ref<Object> viewProgressBubble;
    Ref<Object> VersionHistory;
    Ref<Object> Roadmap;
    Ref<Object> TierBar;
    Ref<Object> VerticalStats;
    Ref<Object> TierProgressionBack;

    Ref<ui::Canvas> mainCanvas;
    /// Darkens the menu's set behind a screen that shows a model of its own.
    Ref<Vignette> mobilePostProcessing;

    Ref<Object> endOfMatchUI;
    Ref<ui::Text> winStatus;
    Ref<ui::Text> endOfMatchTimerText;
    Ref<ui::Button> endOfMatchMenuButton;
    Ref<Object> endOfMatchMenuButtonIcon;
    Ref<Object> endOfMatchPanels;
    Ref<Object> endOfMatchStatus;
    Ref<Object> endOfMatchStats;
    Ref<Object> loadingScoreboard;
    Ref<ui::Image> loadingScoreboardProgress;
    Ref<Object> loadingStats;
    Ref<ui::Image> loadingStatsProgress;
    Ref<Object> loadingMenu;
    Ref<ui::Image> loadingMenuProgress;

    // True opens a closed panel; false, or true for an open one, closes it.
    void OpenFriendsList(bool state);
    void OpenSettingsPanel(bool state);
    void OpenAccountSettingsPanel(bool state);
    void OpenCombatLogsPanel(bool state);
    void OpenCombatRecordPanel(bool state);
    void OpenCombatLogPanel(bool state);
    void OpenLeaderboardPanel(bool state);
    void OpenDeveloperPanel(bool state);
    void OpenMessagePanel(bool state);
    void OpenAchievements(bool state);
    void OpeVersionHistoryPanel(bool state);
    /// Closing reverts the preview and stores the look.
    void OpenSkinCustomizerPanel(bool state);

    void DisableActiveMenu();
    bool CheckIfNoPanelsOpen() const;
    /// Closes the overlays and the dialog.
    void AndroidBackButtonHandler();

    void LogoutPopUp();
    void LeavePopUp();
    void LeaveWithPartyPopUp();
    void LinkToDiscordPopUp();
    void Leave();
    void LeaveWithParty() { Leave(); }
    void Logout();

    void TogglePanel(Ref<Object> go);
    void ToggleProgressionPanel(Ref<Object> go);
    void CloseProgressionPanel();
    void ToggleCanvasCamera(bool toggle);
    void ToggleWeaponSelection();
    void ActivateGameObject(Ref<Object> go);
    void ToggleUsername();
    void ToggleLeave(bool active);
    void ToggleLeaveWithParty(bool toggle);
    void DisableStats();
    void LeftDefault();
    void LeftTeams();
    void ToggleEndOfMatchPanels();
    void ActivateEndOfMatchUI(bool value);
    void LoadTutorial1();

private:
    void OnCreate() override;
    void Start() override;

    /// True when the panel is open afterwards.
    bool SwitchMenu(const Ref<Object>& panel, const Ref<ui::Button>& button, bool state);
    void ActivateMenu(const Ref<Object>& panel, const Ref<ui::Button>& button);
    void DeactivateMenu(const Ref<Object>& panel, const Ref<ui::Button>& button);
    void ShowAsActive(const Ref<Object>& panel, const Ref<ui::Button>& button);
    void HighlightActiveText(const Ref<ui::Button>& button);
    void HighlightAllText();
    void LightAllButtons(float brightness);
    void ShowOwnRecord();
    void LinkToDiscord();
    Routine UpdatePing();
};

}  // namespace railhead
