/*
 * Keeps one friend's row in step with what the backend and the chat service say of that friend.
 * Tags come in through FriendStatus and presence through IsOnline; both store their flags and then
 * call Relay, which alone derives the tints, the panel and the confirm and request buttons from
 * them. The buttons pass their actions on to the matchmaking, backend and chat managers by
 * FriendId, while friend requests in the inbox are keyed by the name.
 */
#include "game/matchmaking/social/friend_ui.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "protocol/accounts/records.h"

namespace railhead {
namespace {

constexpr Colour kOnlineStatus = Colour::Hex(0x7CC24E);
constexpr Colour kOfflineStatus{0.5f, 0.5f, 0.5f, 1};
constexpr float kOnlineBarAlpha = 0.78f;
constexpr float kOfflineBarAlpha = 0.4f;

bool Has(const std::vector<std::string>& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string FriendUI::FriendName() const {
    // Comes from the stored name and not from the text, so it works without a text and can serve
    // as the inbox's key.
    return name_;
}

void FriendUI::SetFriendName(std::string_view name) {
    name_ = std::string(name);
    if (nameText) nameText->SetLiteral(name);
}

std::string FriendUI::FriendRank() const {
    // The rank has no field of its own: the label is its only store, and without a label it reads
    // as empty.
    return rankText ? rankText->GetText() : std::string();
}

void FriendUI::SetFriendRank(std::string_view rank) {
    if (rankText) rankText->SetLiteral(rank);
}

std::string FriendUI::FriendGrade() const {
    return gradeImage ? gradeImage->picture : std::string();
}

void FriendUI::SetFriendGrade(int grade) {
    if (gradeImage) ShowGrade(*gradeImage, grade);
}

void FriendUI::IsOnline(bool online) {
    isOnline = online;
    Relay();
}

void FriendUI::FriendStatus(const std::vector<std::string>& tags) {
    isConfirmed = Has(tags, protocol::api::kConfirmedTag);
    // A confirmed tag outweighs a request tag, so a friend with both counts as confirmed and
    // raises no request.
    isRequestee = !isConfirmed && Has(tags, protocol::api::kRequestTag);
    // Tags are read again with each friend list, so the inbox is asked first; a request already
    // listed there is not announced twice. This needs name_ to be set before.
    if (isRequestee && MessageManager::instance &&
        !MessageManager::instance->ActiveFriendRequestUIs.contains(name_)) {
        MessageManager::instance->AddNotification(name_);
    }
    Relay();
}

void FriendUI::ToggleInviteUI(bool toggle) {
    Show(inviteButton, toggle && isOnline && isConfirmed);
}

void FriendUI::Relay() {
    if (statusImage) statusImage->tint = isOnline ? kOnlineStatus : kOfflineStatus;
    if (friendBar) friendBar->tint = friendBar->tint.WithAlpha(isOnline ? kOnlineBarAlpha : kOfflineBarAlpha);
    const PhotonChatManager* chat = PhotonChatManager::instance.Get();
    if (Object* panel = chat ? (isOnline ? chat->onlinePanel : chat->offlinePanel).Get() : nullptr) {
        // The panel's flow places it, as its last row.
        GetObject().SetParent(panel, Keep::LocalPose);
        // The row is already among the children when they are counted, so the last place is one
        // less than their number: 3 in a panel of 4.
        GetObject().SetSiblingIndex(static_cast<int>(panel->Children().size()) - 1);
    }
    if (isOnline && isConfirmed) Show(inviteButton, true);
    if (!isOnline) Show(inviteButton, false);
    Show(isFriend, isConfirmed);
    // With neither tag set, neither button shows, as there is nothing for the local player to
    // answer.
    Show(acceptButton, !isConfirmed && isRequestee);
    Show(declineButton, !isConfirmed && isRequestee);
}

void FriendUI::Invite() {
    MatchMaking* matchMaking = MatchMaking::instance.Get();
    FeedbackManager* feedback = FeedbackManager::instance.Get();
    if (!matchMaking || !PhotonChatManager::instance) return;
    // The region is checked before the party, so a friend elsewhere gets the region message
    // whoever leads.
    if (!matchMaking->IsFriendInMyRegion(FriendId)) {
        if (feedback) feedback->ErrorMessage(Localize("friends_other_region"));
        return;
    }
    if (matchMaking->IsInPartyRoom() && !matchMaking->IsPartyLeader()) {
        if (feedback) feedback->ErrorMessage(Localize("friends_leader_invites"));
        return;
    }
    PhotonChatManager::instance->InviteFriend(FriendId);
}

void FriendUI::Accept() {
    if (PlayFabManager::instance) PlayFabManager::instance->AcceptRequest(FriendId);
    // Swaps the button's two faces, which needs both children. The row is not marked confirmed
    // here; that waits for a friend list with the new tag.
    if (acceptButton && acceptButton->Children().size() >= 2) {
        acceptButton->Children()[0]->SetActive(false);
        acceptButton->Children()[1]->SetActive(true);
    }
    if (MessageManager::instance) MessageManager::instance->RemoveActiveFriendRequestUI(name_);
}

void FriendUI::Decline() {
    if (PlayFabManager::instance) PlayFabManager::instance->DeclineRequest(FriendId);
    if (MessageManager::instance) MessageManager::instance->RemoveActiveFriendRequestUI(name_);
}

void FriendUI::ToggleMyProfile() {
    if (PlayerProfileManager::instance)
        PlayerProfileManager::instance->SetPlayerProfile(name_, FriendRank(), FriendId);
}

void FriendUI::OnDestroy() {
    // By now this object is being destroyed, which is what lets the manager drop its entry; an
    // entry that holds a newer, living row stays.
    if (PhotonChatManager::instance) PhotonChatManager::instance->RemoveFriendUI(FriendId);
}

}  // namespace railhead
