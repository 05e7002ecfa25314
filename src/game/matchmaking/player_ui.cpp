/*
 * Lets the player act on one row of a room: kick its player, hand over party leadership or open
 * the profile. Kicking and transferring first ask through a pop-up, and only the confirmed answer
 * sends a chat message carrying PlayerId.
 */
#include "game/matchmaking/player_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/matchmaking/social/photon_chat_manager.h"

namespace railhead {

// Reads the label back, so it returns what UpdatePlayerUIs last wrote; nameText must be set.
std::string PlayerUI::PlayerName() const {
    return nameText->GetText();
}

// This is the padded label, not a number: rank 7 comes back as "07".
std::string PlayerUI::PlayerRank() const {
    return rankText->GetText();
}

void PlayerUI::SetGrade(int grade) {
    ShowGrade(*gradeImage, grade);
}

void PlayerUI::KickPlayerPopUp() {
    if (!PopUpManager::instance) return;
    PopUpManager::instance->Ask(*this, {.heading = Localize("friends_kick_heading"),
                                        .body = Localize("friends_kick_body"),
                                        .confirmLabel = Localize("friends_confirm"),
                                        .onConfirm = [this] { KickPlayer(); }});
}

void PlayerUI::KickPlayer() {
    // Nothing changes in the row itself; without a chat manager the answer has no effect.
    if (PhotonChatManager::instance) PhotonChatManager::instance->SendKick(PlayerId);
}

void PlayerUI::TransferLeadershipPopUp() {
    if (!PopUpManager::instance) return;
    PopUpManager::instance->Ask(*this, {.heading = Localize("friends_transfer_heading"),
                                        .body = Localize("friends_transfer_body"),
                                        .confirmLabel = Localize("friends_confirm"),
                                        .onConfirm = [this] { TransferLeadership(); }});
}

void PlayerUI::TransferLeadership() {
    if (PhotonChatManager::instance) PhotonChatManager::instance->SendUpateLeadership(PlayerId);
}

void PlayerUI::ToggleMyProfile() {
    // The profile receives the name and rank as displayed, along with the id.
    if (PlayerProfileManager::instance)
        PlayerProfileManager::instance->SetPlayerProfile(PlayerName(), PlayerRank(), PlayerId);
}

}  // namespace railhead
