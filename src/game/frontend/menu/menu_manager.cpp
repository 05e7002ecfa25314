/*
 * Feeds the account panel from PlayFabManager and turns typed names and button clicks into gateway
 * requests. Text handlers store what was typed in playerName and friendName, and SearchForPlayer
 * and AddFriend read those fields later, not the widgets. The visibility of the error badge
 * doubles as state: GetInfoFromPlayfab sets it and ResendVerificationEmail reads it back.
 */
#include "game/frontend/menu/menu_manager.h"

#include "base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/stats_ui.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/startup/loading_manager.h"

namespace railhead {
namespace {

constexpr char kNoName[] = "Please type a name into the search box";

}  // namespace

void MenuManager::OnCreate() {
    if (!instance) instance = this;
}

void MenuManager::Refresh() {
    playerNameInput->SetText("");
    Validation::Of(*playerNameInput).HideUI();
    search->interactable = true;
    // With the stored name gone, a search before any typing gets the kNoName message instead of
    // repeating the last search. That is also why the button can stay enabled over an empty field.
    playerName.clear();
    addFriendPanel->GetInChildren<ui::TextField>()->SetText("");
    GetInfoFromPlayfab();
}

void MenuManager::GetInfoFromPlayfab() {
    const auto& gateway = PlayFabManager::instance;
    // Without a gateway, the name and both badges keep what they last showed.
    if (!gateway) return;
    SetDisplayName(gateway->displayName);
    Show(tick, gateway->emailVerificationStatus);
    Show(error, !gateway->emailVerificationStatus);
}

std::string MenuManager::DisplayName() const {
    return displayNameText->GetText();
}

void MenuManager::SetDisplayName(const std::string& name) {
    displayNameText->SetLiteral(name);
    PersistentMenuManager::instance->AccountButton->label->SetLiteral(name);
}

void MenuManager::GetPlayerUsername(const std::string& input) {
    const bool valid = PlayFabManager::ValidateDisplayName(input);
    // An invalid input leaves the previous valid name stored. The disabled search button is what
    // keeps that older name from being searched for while the field shows something else.
    if (valid) playerName = input;
    Validation::Of(*playerNameInput).IsValid(valid);
    search->interactable = valid;
}

void MenuManager::SearchForPlayer() {
    if (playerName.empty()) {
        FeedbackManager::instance->ErrorMessage(kNoName);
        return;
    }
    PlayFabManager::instance->SearchForPlayer(playerName);
    if (SkinManager::instance) SkinManager::instance->ActivateCharacterPreloader(true);
}

void MenuManager::AddFriend() {
    if (friendName.empty()) {
        log::Warning(kNoName);
        return;
    }
    PlayFabManager::instance->GetAccountInfo(friendName);
}

void MenuManager::ToggleAddFriend() {
    // The panel and its button trade places, so one is hidden whenever the other is shown.
    const bool open = !addFriendPanel->IsActive();
    Show(addFriendPanel, open);
    Show(addFriendButton, !open);
}

void MenuManager::ChangePasswordPopUp() {
    PopUpManager::instance->Ask(
        *this, {.heading = "Change Password?",
                .body = "An email will be sent to you with a link to securely change your password.",
                .onConfirm = [this] { SendRecoveryEmail(); }});
}

void MenuManager::SendRecoveryEmail() {
    PlayFabManager::instance->SendRecoveryEmail();
}

void MenuManager::ResendVerificationEmail() {
    PlayFabManager& gateway = *PlayFabManager::instance;
    // The cases are tried in order: an unregistered account is refused, a missing contact address
    // is added, an unverified one is sent a new email, and a verified one gets a message.
    if (!gateway.registeredAccountStatus) {
        FeedbackManager::instance->ErrorMessage(
            "This account needs to be registered before email verification proccess can begin");
        return;
    }
    if (gateway.ContactEmail.empty()) {
        gateway.AddOrUpdateContactEmail();
    } else if (IsShown(error)) {
        gateway.SendVerificationEmail();
    } else {
        FeedbackManager::instance->ErrorMessage("Your email address is already verified");
        return;
    }
    // Reached only after one of the two requests was made; the refusals return earlier, so they
    // never leave a loading icon behind.
    LoadingManager::instance->LoadingIcon();
}

void MenuManager::OpenTermsAndConditions() {
    PlayFabManager::instance->OpenTermsAndConditions();
}

void MenuManager::OpenPrivacyPolicy() {
    PlayFabManager::instance->OpenPrivacyPolicy();
}

void MenuManager::LoadWesternTraining() {
    MatchMaking& lobby = *MatchMaking::instance;
    // The limit is 1 only while Play runs, then the old value returns. With a usual size of 10,
    // Play sees 1 and later searches see 10 again.
    const auto usualSize = std::exchange(lobby.maxMatchPlayersPerRoom, 1);
    lobby.Play();
    lobby.maxMatchPlayersPerRoom = usualSize;
}

void MenuManager::UpdateStatsUI(const std::string& kills, const std::string& deaths,
                                const std::string& assists, const std::string& accuracy,
                                const std::string& damage, float time, float distance, const std::string& xp,
                                const std::string& killstreak) {
    if (statsUI) statsUI->UpdateUI(kills, deaths, assists, accuracy, damage, time, distance, xp, killstreak);
}

}  // namespace railhead
