/*
 * Answers a party invitation and clears its row away. Accept chooses between joining at once,
 * leaving the present room first, and an error message; each of these, like declining, ends in
 * Remove. Remove takes the row out of the chat manager's map, closes the message panel and
 * destroys the object, whose OnDestroy lowers the alert count.
 */
#include "game/matchmaking/social/invitation_ui.h"

#include "engine/core/object.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void InvitationUI::Accept() {
    MatchMaking* matchMaking = MatchMaking::instance.Get();
    FeedbackManager* feedback = FeedbackManager::instance.Get();
    if (matchMaking && Rooms().InRoom()) {
        if (matchMaking->IsInPartyRoom()) {
            if (feedback) feedback->ErrorMessage(Localize("friends_already_in_party"));
        } else {
            // The player is in a room that is no party, so the join is handed over to be done once
            // that room is left.
            matchMaking->JoinPartyOnLeftMatchMaking(room);
        }
    } else if (matchMaking) {
        if (!matchMaking->IsFriendInMyRegion(sender)) {
            if (feedback) feedback->ErrorMessage(Localize("friends_party_other_region"));
        } else {
            matchMaking->JoinParty(room);
        }
    }
    Remove();
}

void InvitationUI::Deline() {
    Remove();
}

void InvitationUI::Remove() {
    if (PhotonChatManager::instance) PhotonChatManager::instance->RemoveInvitationUI(sender);
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->OpenMessagePanel(false);
    GetObject().Destroy();
}

void InvitationUI::OnDestroy() {
    // Balances the alert counted when the row was created, also when the chat manager destroys the
    // row after a lost connection.
    if (MessageManager::instance) MessageManager::instance->DecreaseAlerts();
}

}  // namespace railhead
