/*
 * Opens, closes and highlights the panels of the menu bar. Most of the opening methods go through
 * SwitchMenu, which weighs the request against what is visible and ends in ActivateMenu or
 * DeactivateMenu; these keep activeMenu, the Stats block, the customizer button and the lighting
 * in step. ActivateMenu first runs DisableActiveMenu, which closes the current panel through its
 * own method, so that closing work such as saving the settings still happens. The match history,
 * the skin customizer and the version history take paths of their own.
 */
#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/settings/settings_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/modes/history/combat_record_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kDimmed = 0.5f;
constexpr float kActiveBackground = 0.3f;
constexpr float kPingInterval = 1;
constexpr char kPingRoutine[] = "UpdatePing";

// The brightness is used as the alpha of icon and label. The button's own tint, which is its
// background, is not touched here; HighlightActiveText and DeactivateMenu set it.
void Light(ui::Button& button, float brightness, bool marked) {
    if (button.icon) button.icon->tint = kWhite.WithAlpha(brightness);
    if (button.label) button.label->style.colour = kWhite.WithAlpha(brightness);
    Show(button.GetObject().FindChild("Marker"), marked);
}

// The panel belongs to the SkinManager, so it is looked up on each use and is null while there is
// no manager.
Ref<Object> CustomizerPanel() {
    return SkinManager::instance ? SkinManager::instance->SkinSelectionPanel : nullptr;
}

}  // namespace

void PersistentMenuManager::OpenFriendsList(bool state) {
    // SwitchMenu returns true only when it has opened the panel, so closing gives no click
    // feedback.
    if (SwitchMenu(FriendsList, FriendsListButton, state)) ClickFeedback();
}

void PersistentMenuManager::OpenAccountSettingsPanel(bool state) {
    if (SwitchMenu(AccountSettings, AccountButton, state)) ClickFeedback();
}

void PersistentMenuManager::OpenMessagePanel(bool state) {
    if (SwitchMenu(Messages, MessageButton, state)) ClickFeedback();
}

void PersistentMenuManager::OpenDeveloperPanel(bool state) {
    // Only a developer's login opens it, from the bar or from a match.
    if (state && !(DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper)) return;
    if (SwitchMenu(DevSettings, DevSettingsButton, state)) ClickFeedback();
}

void PersistentMenuManager::OpenAchievements(bool state) {
    if (SwitchMenu(achievements, achievementsButton, state)) ClickFeedback();
}

void PersistentMenuManager::OpenLeaderboardPanel(bool state) {
    SwitchMenu(Leaderboard, LeaderboardButton, state);
}

void PersistentMenuManager::OpenCombatRecordPanel(bool state) {
    if (SwitchMenu(CombatRecord, CombatRecordButton, state)) ShowOwnRecord();
}

void PersistentMenuManager::OpenCombatLogPanel(bool state) {
    if (SwitchMenu(CombatLog, CombatLogButton, state)) ShowOwnRecord();
}

// Gives the click feedback for both of its callers, even when there is no record manager to fill.
void PersistentMenuManager::ShowOwnRecord() {
    if (CombatRecordManager::instance) {
        CombatRecordManager::instance->SetCombatRecordUI(PlayFabManager::instance->playerStatistics);
    }
    ClickFeedback();
}

void PersistentMenuManager::OpenSettingsPanel(bool state) {
    // Stopped before anything else, so that at most one ping loop runs. If the panel were closed
    // and reopened within the one-second wait, the old loop would wake, find the panel shown and
    // carry on beside the new one.
    StopRoutine(kPingRoutine);
    if (!SwitchMenu(SettingsPanel, SettingsButton, state)) {
        // Runs on each call that does not open the panel, so closing it from Leave or
        // DisableActiveMenu saves as well.
        SettingsManager::instance->Save();
        return;
    }
    if (GameMenuManager::instance && GameMenuManager::instance->topLeftUI) Show(SettingsPanelBG, true);
    ClickFeedback();
    // Must come after SwitchMenu has shown the panel, because UpdatePing ends at once when it
    // finds the panel hidden.
    StartRoutine(kPingRoutine, UpdatePing());
}

Routine PersistentMenuManager::UpdatePing() {
    while (IsShown(SettingsPanel)) {
        pingText->SetText(fmt::format("{} ms", Use<RoomsClient>().RoundTripMs()));
        co_await Seconds(kPingInterval);
    }
}

void PersistentMenuManager::OpenCombatLogsPanel(bool state) {
    if (state && !IsShown(CombatLogs)) {
        Show(CombatRecord, false);
        ShowAsActive(CombatLogs, CombatLogButton);
        ClickFeedback();
        return;
    }
    // Closing takes the history and the lifetime record down together. Both calls are needed,
    // since each clears the background of its own button only.
    DeactivateMenu(CombatLogs, CombatLogButton);
    DeactivateMenu(CombatRecord, CombatRecordButton);
}

void PersistentMenuManager::OpenSkinCustomizerPanel(bool state) {
    const Ref<Object> panel = CustomizerPanel();
    // Closing a customizer that is not open stops here, so the skin is not reverted and stored
    // again. A non-null panel also means that SkinManager exists, which the code below relies on.
    if (!panel || (!state && !IsShown(panel))) return;
    if (state) {
        DisableActiveMenu();
        activeMenu = panel;
    }
    Show(panel, state);
    Show(mainPanel, !state);
    ClickFeedback();
    if (state) return;

    SkinManager& skins = *SkinManager::instance;
    // The revert comes before the save, so that an unconfirmed preview is dropped before the look
    // is stored.
    skins.RevertToSavedSkin();
    if (skins.confirmation) skins.confirmation->GetObject().SetActive(false);
    skins.SaveSkinToPlayfab();
}

void PersistentMenuManager::OpeVersionHistoryPanel(bool state) {
    // An overlay, not a bar panel: it leaves activeMenu alone, and CheckIfNoPanelsOpen tests for
    // it separately.
    const bool open = state && !IsShown(VersionHistory);
    Show(VersionHistory, open);
    if (open) ClickFeedback();
}

void PersistentMenuManager::DisableActiveMenu() {
    using Self = PersistentMenuManager;
    // Pairs each panel with the method that closes it. A new bar panel needs an entry here, or
    // opening another one will leave it on screen.
    const std::pair<Ref<Object>, void (Self::*)(bool)> panels[] = {
        {FriendsList, &Self::OpenFriendsList},
        {SettingsPanel, &Self::OpenSettingsPanel},
        {AccountSettings, &Self::OpenAccountSettingsPanel},
        {CustomizerPanel(), &Self::OpenSkinCustomizerPanel},
        {CombatLogs, &Self::OpenCombatLogsPanel},
        {CombatRecord, &Self::OpenCombatRecordPanel},
        {CombatLog, &Self::OpenCombatLogPanel},
        {Leaderboard, &Self::OpenLeaderboardPanel},
        {DevSettings, &Self::OpenDeveloperPanel},
        {Messages, &Self::OpenMessagePanel},
        {achievements, &Self::OpenAchievements},
    };
    for (const auto& [panel, open] : panels) {
        // An unset panel is skipped first, since it would otherwise match an empty activeMenu.
        if (!panel || panel != activeMenu) continue;
        (this->*open)(false);
        // Cleared here as well because OpenSkinCustomizerPanel does not reset it when closing.
        activeMenu = nullptr;
        return;
    }
}

bool PersistentMenuManager::CheckIfNoPanelsOpen() const {
    const bool overlay =
        std::ranges::any_of(std::array{WelcomePanel, progressionPanel, VersionHistory, Roadmap}, IsShown);
    return !overlay && !activeMenu && !PopUpManager::instance->isPopupActive();
}

void PersistentMenuManager::AndroidBackButtonHandler() {
    // Closed through its own method because the vignette has to be switched off with it. A panel
    // opened from the bar stays open.
    if (IsShown(progressionPanel)) CloseProgressionPanel();
    for (const Ref<Object>& overlay : {WelcomePanel, VersionHistory, Roadmap}) Show(overlay, false);
    PopUpManager::instance->ClosePopUp();
    ClickFeedback();
}

bool PersistentMenuManager::SwitchMenu(const Ref<Object>& panel, const Ref<ui::Button>& button, bool state) {
    const bool open = state && !IsShown(panel);
    if (open) {
        ActivateMenu(panel, button);
    } else {
        DeactivateMenu(panel, button);
    }
    return open;
}

void PersistentMenuManager::ActivateMenu(const Ref<Object>& panel, const Ref<ui::Button>& button) {
    // Has to come first: closing the old panel shows Stats again, relights the buttons and clears
    // activeMenu, which would undo ShowAsActive.
    DisableActiveMenu();
    ShowAsActive(panel, button);
}

void PersistentMenuManager::ShowAsActive(const Ref<Object>& panel, const Ref<ui::Button>& button) {
    Show(panel, true);
    Show(Stats, false);
    Show(SkinCustomizerButton, false);
    HighlightActiveText(button);
    activeMenu = panel;
}

void PersistentMenuManager::DeactivateMenu(const Ref<Object>& panel, const Ref<ui::Button>& button) {
    Show(panel, false);
    Show(Stats, true);
    Show(SkinCustomizerButton, true);
    HighlightAllText();
    activeMenu = nullptr;
    // HighlightAllText restores icons, labels and markers but not backgrounds, so this button's
    // background is cleared here.
    button->tint.a = 0;
}

void PersistentMenuManager::HighlightActiveText(const Ref<ui::Button>& button) {
    // Dims every button and hides its marker before one is lit; in the other order the active
    // button would be dimmed too.
    LightAllButtons(kDimmed);
    Light(*button, 1, true);
    button->tint.a = kActiveBackground;
}

void PersistentMenuManager::HighlightAllText() {
    LightAllButtons(1);
}

// Dereferences each button in the list, so all of them must be assigned.
void PersistentMenuManager::LightAllButtons(float brightness) {
    for (const Ref<ui::Button>& button :
         {FriendsListButton, SettingsButton, AccountButton, CombatRecordButton, CombatLogButton,
          LeaderboardButton, DevSettingsButton, MessageButton, achievementsButton}) {
        Light(*button, brightness, false);
    }
}

}  // namespace railhead
