/*
 * Keeps the root of the interface across scene loads and handles leaving, logging out, overlays
 * and the end-of-match widgets. PersistantCanvas listens for loaded scenes and either destroys
 * itself at the login scene or updates menuOnly. PersistentMenuManager puts its questions through
 * PopUpManager, and the confirm callback does the work. Logout finishes by loading the login
 * scene, which in turn brings the canvas down. Most of the remaining methods are visibility
 * switches, and those built on Show skip a widget that is not there.
 */
#include "game/frontend/menu/persistent_menu_manager.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/view/vignette.h"
#include "game/backend/account/login_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/long_lived.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/frontend/pickers/weapon_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/modes/bots/bots_manager.h"

namespace railhead {

void PersistantCanvas::OnCreate() {
    // A canvas that BecomeLongLived turns down does not subscribe, so it never reacts to scene
    // loads.
    if (!BecomeLongLived(*this)) return;
    GetRuntime().GetScenes().loaded.Subscribe(*this, &PersistantCanvas::OnSceneLoaded);
}

void PersistantCanvas::OnSceneLoaded(Scene& scene) {
    // The return matters: once the root is destroyed, menuOnly must not be touched.
    if (scene.Name() == scenes::kLogin) {
        GetObject().SetActive(false);
        GetObject().Destroy();
        return;
    }
    // Goes by the active scene, not the one just loaded, so a scene loaded alongside the menu does
    // not by itself hide menuOnly.
    Show(menuOnly, GetRuntime().GetScenes().Active().Name() == scenes::kMatchMaking);
}

void PersistentMenuManager::OnCreate() {
    if (!instance) instance = this;
}

void PersistentMenuManager::Start() {
    // Only the exact text "true" shows the button; a missing value or "True" hides it.
    Show(betaRewardsButton, title::Text(title::kBetaRewards) == "true");
    // Without a published history, the label keeps the text it already has.
    if (const auto history = title::Text(title::kVersionHistory)) versionHistory->SetText(*history);
}

void PersistentMenuManager::LogoutPopUp() {
    PopUpManager::instance->Ask(*this, {.heading = Localize("logout"),
                                        .body = Localize("logout_confirm"),
                                        .onConfirm = [this] { Logout(); }});
}

void PersistentMenuManager::LeavePopUp() {
    const MatchMaking::Maps map = MatchMaking::instance->map;
    // These two maps are left at once, without a question. This path also bypasses Leave, and with
    // it the UpdateGamesAbandoned call.
    if (map == MatchMaking::Maps::WesternTraining || map == MatchMaking::Maps::Tutorial1) {
        MatchMaking::instance->ForceLeaveMatch();
        return;
    }
    PopUpManager::instance->Ask(*this, {.heading = Localize("leave_match_title"),
                                        .body = Localize("leave_info"),
                                        .confirmLabel = Localize("leave_match"),
                                        .onConfirm = [this] { Leave(); }});
}

void PersistentMenuManager::LeaveWithPartyPopUp() {
    PopUpManager::instance->Ask(
        *this, {.heading = "Leave match?",
                .body = "We understand that sometimes you just need to leave. Only leave this if absolutely "
                        "necessary. Leaving too many matches may result in you being demoted or temporarily "
                        "suspended.",
                .confirmLabel = "Leave match",
                .onConfirm = [this] { Leave(); }});
}

void PersistentMenuManager::LinkToDiscordPopUp() {
    PopUpManager::instance->Ask(*this, {.heading = Localize("discord_popup"),
                                        .body = Localize("discord_info"),
                                        .confirmLabel = Localize("join_discord"),
                                        .onConfirm = [this] { LinkToDiscord(); }});
}

void PersistentMenuManager::LinkToDiscord() {
    Use<Device>().OpenLink(communityLinkUrl);
}

void PersistentMenuManager::Leave() {
    MatchMaking::instance->ForceLeaveMatch();
    // Going through the panel's own method also stops the ping routine and saves the settings.
    OpenSettingsPanel(false);
    const bool inMatch = GameManager::instance && GameManager::instance->isActive;
    // A departure is reported as abandoned only if the match is active and its game type is valid;
    // if either test fails, nothing is reported here.
    if (inMatch && MatchMaking::instance->IsValidGameType()) PlayFabManager::instance->UpdateGamesAbandoned();
}

// Each service is checked on its own, so a missing one does not keep the others from being shut
// down.
void PersistentMenuManager::Logout() {
    if (MatchMaking::instance) MatchMaking::instance->Disconnect();
    if (PhotonChatManager::instance) PhotonChatManager::instance->Disconnect();
    if (PlayFabManager::instance) PlayFabManager::instance->Logout();
    if (BotsManager::instance) BotsManager::instance->Retire();
    // Set before the login scene is loaded, so that the flag is already false when that scene
    // starts.
    if (LoginManager::instance) LoginManager::instance->autoLogin = false;
    // A question that was put to this account is not for the next one to answer.
    PopUpManager::instance->ClosePopUp();
    // Kept last because the loaded login scene makes PersistantCanvas destroy the root.
    GetRuntime().GetScenes().Load(scenes::kLogin);
}

void PersistentMenuManager::TogglePanel(Ref<Object> go) {
    go->SetActive(!go->IsActiveSelf());
    // Read after the switch, so the glitch sound belongs to opening only, while the click feedback
    // follows both ways. The object must exist, unlike in ActivateGameObject, where Show tolerates
    // null.
    if (go->IsActiveSelf() && UIAudioManager::instance) UIAudioManager::instance->PlayGlitchClick();
    ClickFeedback();
}

void PersistentMenuManager::ToggleProgressionPanel(Ref<Object> go) {
    TogglePanel(go);
    // The vignette follows the state the panel has after the toggle. CloseProgressionPanel
    // switches it off too, so any other way of closing the panel has to do the same.
    ToggleCanvasCamera(IsShown(go));
    // Opening the panel counts as having seen the progress, so the bubble goes away; closing does
    // not bring it back.
    if (IsShown(go)) Show(viewProgressBubble, false);
}

void PersistentMenuManager::CloseProgressionPanel() {
    Show(progressionPanel, false);
    ToggleCanvasCamera(false);
}

void PersistentMenuManager::ToggleCanvasCamera(bool toggle) {
    // Despite the name, this switches the object that carries the vignette, not a camera.
    if (mobilePostProcessing) mobilePostProcessing->GetObject().SetActive(toggle);
}

void PersistentMenuManager::ToggleWeaponSelection() {
    if (WeaponSelectionManager::instance) WeaponSelectionManager::instance->ToggleWeaponSelection(true, true);
    ClickFeedback();
}

void PersistentMenuManager::ActivateGameObject(Ref<Object> go) {
    Show(go, true);
    ClickFeedback();
}

void PersistentMenuManager::ToggleUsername() {
    usernamePanel->SetActive(!usernamePanel->IsActive());
}

void PersistentMenuManager::ToggleLeave(bool active) {
    Show(leave, active);
}

void PersistentMenuManager::ToggleLeaveWithParty(bool toggle) {
    Show(leaveWithPartyButton, toggle);
}

void PersistentMenuManager::DisableStats() {
    Show(Stats, false);
}

// Picks the layout by child position, as LeftTeams does the other way round. Stats needs at least
// two children, and reordering them would swap the layouts.
void PersistentMenuManager::LeftDefault() {
    Stats->Children()[0]->SetActive(true);
    Stats->Children()[1]->SetActive(false);
}

void PersistentMenuManager::LeftTeams() {
    Stats->Children()[0]->SetActive(false);
    Stats->Children()[1]->SetActive(true);
}

void PersistentMenuManager::ToggleEndOfMatchPanels() {
    Show(endOfMatchPanels, !IsShown(endOfMatchPanels));
}

void PersistentMenuManager::ActivateEndOfMatchUI(bool value) {
    Show(endOfMatchUI, value);
    Show(endOfMatchStatus, value);
    if (value) {
        // The match canvas is made transparent, not deactivated, so its object stays active
        // beneath the end-of-match screen.
        if (GameMenuManager::instance) GameMenuManager::instance->mainCanvas->opacity = 0;
        return;
    }
    // Only the false path touches these parts. It hides them all, so none is left over when the
    // end-of-match screen is next shown.
    for (const Ref<Object>& part : {loadingStats, loadingMenu, loadingScoreboard, endOfMatchStats})
        Show(part, false);
}

void PersistentMenuManager::LoadTutorial1() {
    // Loads the scene directly, without a MatchMaking search.
    GetRuntime().GetScenes().Load(scenes::kTutorial);
}

}  // namespace railhead
