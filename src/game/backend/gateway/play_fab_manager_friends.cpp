/*
 * Reads the friend list and makes, accepts and removes friendships, as chains in which the answer
 * to one request sends the next. A request by name runs from GetAccountInfo to AddFriend, which
 * tags the own entry and asks the server to add the other one; that answer leads to SendFriendTag.
 * Changes to the own list end in GetPlayerFriendList, which hands the list to match-making and
 * chat.
 */
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/requests.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/photon_chat_manager.h"

// A friendship is an entry on each player's list. An operation changes the own entry, a server-side function
// the other player's, and a chat message then makes their client read its list again.

namespace railhead {
namespace {

void TellOfChange(const std::string& friendId) {
    if (PhotonChatManager::instance) PhotonChatManager::instance->SendUpdateFriends(friendId);
}

}  // namespace

void PlayFabManager::GetPlayerFriendList() {
    const auto onAnswer = [](const std::vector<api::Friend>& friends) {
        if (MatchMaking::instance) MatchMaking::instance->GetFriends(friends);
        if (PhotonChatManager::instance) PhotonChatManager::instance->GetFriends(friends);
    };
    Send("GET FRIEND LIST", api::GetFriends{}, onAnswer, [this](const Error& error) {
        OnFailure(error);
        // Chat connects even when the list could not be read. The check covers an error that led
        // OnFailure into a logout: this object is then being destroyed, and chat must not start
        // again.
        if (PhotonChatManager::instance && !GetObject().IsDoomed()) PhotonChatManager::instance->Connect();
    });
}

void PlayFabManager::GetAccountInfo(std::string name) {
    Send("GET ACCOUNT INFO", api::FindAccount{.displayName = std::move(name)},
         [this](const api::AccountInfo& account) { AddFriend(account.playerId); });
}

void PlayFabManager::AddFriend(std::string friendId) {
    const auto onError = [this, friendId](const Error& error) {
        OnFailure(error);
        if (PlayerProfileManager::instance)
            PlayerProfileManager::instance->FriendChangeFailed(friendId, false);
    };
    Send(
        "ADD FRIEND", api::AddFriend{friendId},
        [this, friendId](api::Done) {
            // Both go out without waiting for each other, but only after the own entry exists,
            // since there is nothing to tag before.
            SetFriendTag(friendId, api::kUnconfirmedTag);
            SendFriendRequest(friendId);
        },
        onError);
}

void PlayFabManager::SetFriendTag(std::string friendId, std::string_view tag) {
    Send("SET FRIEND TAGS", api::SetFriendTags{std::move(friendId), {std::string(tag)}},
         [this](api::Done) { GetPlayerFriendList(); });
}

void PlayFabManager::SendFriendRequest(std::string friendId) {
    Send("CLOUDSCRIPT: ADD FRIEND", api::function::AddFriend{friendId}, [this, friendId](api::Done) {
        // The other player's entry has to exist before it can be tagged, so the tag waits for this
        // answer.
        SendFriendTag(friendId, api::kRequestTag);
        ShowSuccess(Localize("friend_request_sent"));
        EndLoading();
    });
}

void PlayFabManager::SendFriendTag(std::string friendId, std::string_view tag) {
    Send("CLOUNDSCRIPT: SET FRIEND TAG", api::function::SetFriendTag{friendId, {std::string(tag)}},
         [friendId](api::Done) { TellOfChange(friendId); });
}

// When A has asked B, A's list holds B with kUnconfirmedTag and B's holds A with kRequestTag. B
// accepting sets both to kConfirmedTag; the entries exist already, so neither call waits for the
// other.
void PlayFabManager::AcceptRequest(const std::string& playerId) {
    SetFriendTag(playerId, api::kConfirmedTag);
    SendFriendTag(playerId, api::kConfirmedTag);
}

// A request has left an entry on both lists, so declining takes the same path as removing a
// friend, down to the message shown.
void PlayFabManager::DeclineRequest(std::string playerId) {
    RemoveFriend(std::move(playerId));
}

void PlayFabManager::RemoveFriend(std::string friendPlayfabId) {
    const auto onError = [this, friendPlayfabId](const Error& error) {
        OnFailure(error);
        // The flag tells a failed removal, true, from a failed addition, false, as in AddFriend.
        if (PlayerProfileManager::instance)
            PlayerProfileManager::instance->FriendChangeFailed(friendPlayfabId, true);
    };
    Send(
        "REMOVE FRIEND", api::RemoveFriend{friendPlayfabId},
        [this, friendPlayfabId](api::Done) {
            // The own list is read again without waiting for this; the other client is told only
            // once the server-side removal is confirmed.
            SendRemoveFriend(friendPlayfabId);
            GetPlayerFriendList();
            ShowSuccess(Localize("friend_removed"));
            EndLoading();
        },
        onError);
}

void PlayFabManager::SendRemoveFriend(std::string friendId) {
    Send("CLOUNDSCRIPT: REMOVE FRIEND", api::function::RemoveFriend{friendId},
         [friendId](api::Done) { TellOfChange(friendId); });
}

}  // namespace railhead
