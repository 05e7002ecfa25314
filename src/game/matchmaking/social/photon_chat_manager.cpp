/*
 * Holds the one chat connection and turns its events into friend rows, invitation rows and party
 * commands. Start connects and asks the backend for the friend list; GetFriends then matches the
 * rows to that list and watches those users, whose presence comes back through OnStatusUpdate.
 * Private messages are either invitations or command words, which Obey checks against the sender's
 * role before it calls the lobby. Channel lines are passed on through channelMessage. hungUp_
 * tells a wanted disconnect from a lost one, and only the latter leads to a new attempt.
 */
#include "game/matchmaking/social/photon_chat_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/common/utilities.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/friend_ui.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/chat/chat_client.h"
#include "online/rooms/rooms_client.h"
#include "protocol/accounts/records.h"

namespace railhead {
namespace {

constexpr float kReconnectDelay = 3;
constexpr int kRoomNameLength = 20;
constexpr char kReconnect[] = "Reconnect";

/// The words that only the party's leader may say.
constexpr std::string_view kLeadersWords[] = {
    PhotonChatManager::kick,     PhotonChatManager::cache,
    PhotonChatManager::follow,   PhotonChatManager::updateLeadership,
    PhotonChatManager::blueTeam, PhotonChatManager::redTeam,
};
/// The words that only the party may say: its leader, its members, and the players of its room.
constexpr std::string_view kPartyWords[] = {
    PhotonChatManager::leave,
    PhotonChatManager::finished,
    PhotonChatManager::switchTeam,
    PhotonChatManager::updateLeader,
};

// Compares whole strings, so a message that merely contains a word does not count as that word.
bool Among(std::span<const std::string_view> words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

/// Every occurrence taken out.
std::string Without(std::string text, std::string_view word) {
    // After an erase the search goes on from the same place, where the following text has moved
    // up: taking "A" out of "xAyA" gives "xyA", then "xy". The word must not be empty, since an
    // empty one is found at every step and the loop would not end.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        text.erase(at, word.size());
    }
    return text;
}

/// A two-digit level, as the rows show it.
std::string RankText(const std::map<std::string, int, std::less<>>& statistics) {
    const auto rank = statistics.find("Rank");
    // A missing statistic counts as 0 and shows as "00"; 7 shows as "07", and 100 keeps its three
    // digits.
    return fmt::format("{:02}", rank == statistics.end() ? 0 : rank->second);
}

MatchMaking* Lobby() {
    return MatchMaking::instance.Get();
}

}  // namespace

void PhotonChatManager::OnCreate() {
    // A second manager destroys itself before it subscribes to anything, so no event is handled
    // twice. One that is already doomed does not count, and its successor takes over.
    if (instance && !instance->GetObject().IsDoomed()) return GetObject().Destroy();
    instance = this;
    chatClient = &GetRuntime().Use<ChatClient>();
    chatClient->connected.Subscribe(*this, &PhotonChatManager::OnConnected);
    chatClient->disconnected.Subscribe(*this, &PhotonChatManager::OnChatDisconnected);
    chatClient->statusChanged.Subscribe(*this, &PhotonChatManager::OnStatusUpdate);
    chatClient->privateMessage.Subscribe(*this, &PhotonChatManager::OnPrivateMessage);
    chatClient->channelMessage.Subscribe(*this, &PhotonChatManager::OnGetMessages);
}

void PhotonChatManager::Start() {
    // Without an application id neither the connection nor the friend list is asked for.
    if (chatAppSettings.appIdChat.empty()) {
        log::Error("The chat application id must be set before the chat can connect");
        return;
    }
    Connect();
    if (PlayFabManager::instance) PlayFabManager::instance->GetPlayerFriendList();
}

void PhotonChatManager::OnDestroy() {
    // A duplicate that gave way in OnCreate also ends up here, and must not hang up the connection
    // of the manager in use.
    if (instance != this) return;
    // Set before the disconnect, so that the event it raises finds the hang-up wanted and starts
    // no reconnect routine.
    hungUp_ = true;
    if (chatClient && chatClient->IsConnected()) chatClient->Disconnect();
}

void PhotonChatManager::Connect() {
    if (isConnected || !chatClient) return;
    // A new attempt takes back an earlier hang-up; otherwise a later loss of this connection would
    // not be followed by a reconnect.
    hungUp_ = false;
    // The same ticket as the rooms': the chat service lets nobody speak under another's id.
    protocol::Credentials credentials = Rooms().settings.credentials;
    log::Info("Connecting to the chat as {} ({}, region {}, version '{}')", credentials.userId,
              chatAppSettings.appIdChat, region, appVersion);
    chatClient->Connect(std::move(credentials));
}

void PhotonChatManager::Disconnect() {
    hungUp_ = true;
    if (chatClient) chatClient->Disconnect();
}

void PhotonChatManager::Subscribe(const std::string& channel) {
    if (chatClient) chatClient->Subscribe(channel);
}

void PhotonChatManager::Unsubscribe(const std::string& channel) {
    if (chatClient) chatClient->Unsubscribe(channel);
}

void PhotonChatManager::PublishMessage(const std::string& channel, const std::string& message) {
    if (chatClient) chatClient->Publish(channel, message);
}

bool PhotonChatManager::IsFriend(std::string_view userId) const {
    return std::ranges::find(friendsUserIDs, userId) != friendsUserIDs.end();
}

void PhotonChatManager::SendChatMessage(const std::string& target, std::string_view input) {
    if (input.empty() || !chatClient) return;
    chatClient->SendPrivate(target, std::string(input));
}

void PhotonChatManager::SendInvite(const std::string& target, const std::string& roomName) {
    // The room name follows the invite word directly; the receiver gets it back by taking the word
    // out again.
    SendChatMessage(target, std::string(invite) + roomName);
}

void PhotonChatManager::OnConnected() {
    log::Info("Successfully connected to Photon Chat");
    if (MatchMaking* lobby = Lobby(); lobby && lobby->lobbyPanel) lobby->lobbyPanel->SetActive(true);
    // OnPrivateMessage needs this id to tell the player's own messages from those of others.
    playerUserId = chatClient->UserId();
    // Friends listed while the chat was down were not watched by GetFriends, so they are watched
    // here.
    if (!friendsUserIDs.empty()) chatClient->Watch(friendsUserIDs);
    chatClient->SetStatus(ChatClient::kOnline);
    isConnected = true;
    // Word of a changed friend list reaches only those connected: what changed before now is read afresh.
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (gateway && !gateway->PlayFabId.empty()) gateway->GetPlayerFriendList();
}

void PhotonChatManager::OnChatDisconnected(protocol::DisconnectCause cause) {
    log::Info("The chat disconnected: {}", protocol::Describe(cause));
    chatClient->SetStatus(ChatClient::kOffline);
    // Pending invitations do not outlive the connection; destroying their rows also takes back
    // their alerts.
    DeleteInvitationUIs();
    isConnected = false;
    if (!hungUp_) StartRoutine(kReconnect, _Reconnect());
}

Routine PhotonChatManager::_Reconnect() {
    co_await Seconds(kReconnectDelay);
    // Both flags are read again after the wait, as a connection may have come up or Disconnect may
    // have been called meanwhile. If this attempt also ends in a disconnect event, the same path
    // runs once more.
    if (!isConnected && !hungUp_) Connect();
}

void PhotonChatManager::OnStatusUpdate(const std::string& user, int status) {
    const auto row = ActiveFriendsUIs.find(user);
    if (row != ActiveFriendsUIs.end() && row->second) {
        // The row is updated first, since the lobby is then told the state that the row reports.
        row->second->IsOnline(status == ChatClient::kOnline);
        if (MatchMaking* lobby = Lobby()) lobby->OnFriendStatusUpdated(user, row->second->IsOnline());
    } else {
        log::Info("user not in activefriends");
    }
    log::Info("status update");
}

void PhotonChatManager::OnGetMessages(const std::string& channelName) {
    ChatChannel* channel = chatClient->FindChannel(channelName);
    if (!channel) {
        log::Warning("Failed to find channel: {}", channelName);
        return;
    }
    // The handlers may leave the channel while the event runs, so the pointer is not used after
    // this call and the channel is looked up again by name.
    channelMessage.Raise(*channel);
    // What no chat view took is not kept for one that comes later: a line belongs to the match it was said
    // in.
    if (ChatChannel* unread = chatClient->FindChannel(channelName)) unread->lines.clear();
}

// Brings the rows in line with a new list. With rows for A and B and a list of B and C, A's row is
// destroyed, B's gets its new tags and C's is created.
void PhotonChatManager::GetFriends(const std::vector<protocol::api::Friend>& friends) {
    // The old ids are still needed to end their watch, so this comes before the list is cleared.
    if (!friendsUserIDs.empty() && isConnected) chatClient->Unwatch(friendsUserIDs);
    friendsUserIDs.clear();
    if (placeholder) placeholder->SetActive(friends.empty());
    for (const protocol::api::Friend& friendRecord : friends) friendsUserIDs.push_back(friendRecord.playerId);

    // The loop has no step of its own: erase hands back the next entry, and only entries that stay
    // are stepped over.
    for (auto entry = ActiveFriendsUIs.begin(); entry != ActiveFriendsUIs.end();) {
        if (!IsFriend(entry->first) && entry->second) {
            entry->second->GetObject().Destroy();
            entry = ActiveFriendsUIs.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const protocol::api::Friend& friendRecord : friends) {
        const auto row = ActiveFriendsUIs.find(friendRecord.playerId);
        if (row != ActiveFriendsUIs.end() && row->second) {
            // A row that stays takes only its tags from the record; name, rank and grade remain as
            // they were set at its creation.
            row->second->FriendStatus(friendRecord.tags);
        } else {
            CreateFriendUI(friendRecord);
        }
    }
    if (friends.empty()) return;
    if (isConnected) {
        chatClient->Watch(friendsUserIDs);
    } else {
        // The new ids are not watched here, because OnConnected watches the whole list once the
        // connection is up.
        Connect();
    }
}

void PhotonChatManager::CreateFriendUI(const protocol::api::Friend& friendRecord) {
    std::map<std::string, int, std::less<>> statistics;
    // If a statistic is listed twice, emplace keeps the first value.
    for (const protocol::api::Statistic& statistic : friendRecord.statistics)
        statistics.emplace(statistic.name, statistic.value);
    const auto wins = statistics.find("Wins");
    const int grade = Utilities::GetGrade(wins == statistics.end() ? 0 : wins->second);

    if (!friendTemplate || !offlinePanel) return;
    const Ref<FriendUI> row = friendTemplate(*offlinePanel).Get<FriendUI>();
    if (!row) return;
    row->FriendId = friendRecord.playerId;
    row->SetFriendRank(RankText(statistics));
    // The name has to be in place before the next line, as FriendStatus looks up and announces a
    // friend request under it.
    row->SetFriendName(friendRecord.displayName);
    row->FriendStatus(friendRecord.tags);
    row->SetFriendGrade(grade);
    // Assigning replaces an entry whose row is gone, which emplace would leave as it was.
    ActiveFriendsUIs[friendRecord.playerId] = row;
}

void PhotonChatManager::RemoveFriendUI(const std::string& userId) {
    const auto row = ActiveFriendsUIs.find(userId);
    // A newer row of the same friend may have taken the place.
    if (row != ActiveFriendsUIs.end() && (!row->second || row->second->GetObject().IsDoomed()))
        ActiveFriendsUIs.erase(row);
}

void PhotonChatManager::OnFriendJoined(const std::string& friendId) {
    const auto row = ActiveFriendsUIs.find(friendId);
    // A friend who has joined needs no invitation, so the button goes until word comes that the
    // friend left.
    if (row != ActiveFriendsUIs.end() && row->second) row->second->ToggleInviteUI(false);
}

void PhotonChatManager::OnFriendLeft(const std::string& friendId) {
    const auto row = ActiveFriendsUIs.find(friendId);
    // This is only a wish to show the button; the row still refuses it for a friend who is offline
    // or unconfirmed.
    if (row != ActiveFriendsUIs.end() && row->second) row->second->ToggleInviteUI(true);
}

void PhotonChatManager::OnFriendOnline(const std::string& friendId) {
    OnFriendLeft(friendId);
}

void PhotonChatManager::InviteFriend(const std::string& friendId) {
    MatchMaking* lobby = Lobby();
    if (!lobby) return;
    std::string roomName = Utilities::CreateRandomString(kRoomNameLength);
    // An existing party keeps its room, and the fresh random name is thrown away. Otherwise that
    // name is used both for the new room and for the invitation, so the two agree before the room
    // exists.
    if (lobby->IsInPartyRoom()) {
        roomName = Rooms().CurrentRoom().Name();
    } else if (Rooms().InRoom()) {
        lobby->CreatePartyOnLeftMatchMaking(roomName);
    } else {
        lobby->CreateParty(roomName);
    }
    // The room may still be on its way; the friend's join waits for nothing.
    SendInvite(friendId, roomName);
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->OpenFriendsList(false);
}

void PhotonChatManager::OnPrivateMessage(const std::string& sender, const std::string& message) {
    // The player's own messages come back here too. An invitation among them is confirmed on
    // screen, and the return keeps the player's own command words from being obeyed.
    if (sender == playerUserId) {
        if (message.find(invite) != std::string::npos && FeedbackManager::instance)
            FeedbackManager::instance->SuccessMessage(Localize("friends_invite_sent"));
        return;
    }
    if (message.find(invite) != std::string::npos) {
        const std::string roomName = Without(message, invite);
        const auto row = ActiveInvitationUIs.find(sender);
        if (row != ActiveInvitationUIs.end() && row->second) {
            // There is one row for each sender, and a later invitation only changes its room:
            // after "r1" and then "r2", accepting joins "r2". The alert count stays the same.
            row->second->room = roomName;
        } else {
            CreateInvitationUI(sender, roomName);
        }
        return;
    }
    Obey(sender, message);
}

// Checks who speaks before acting on what is said, so both role checks must stay above the
// dispatch. Messages that match no word are dropped without a log line.
void PhotonChatManager::Obey(const std::string& sender, const std::string& message) {
    MatchMaking* lobby = Lobby();
    if (!lobby) return;
    // While no leader is known the stored id is empty, and the first test keeps it from matching
    // any sender, so the leader's words are refused.
    const bool fromLeader = !lobby->partyLeaderUserId.empty() && sender == lobby->partyLeaderUserId;
    if (Among(kLeadersWords, message) && !fromLeader) {
        log::Warning("Ignored '{}' from {}, who does not lead this party", message, sender);
        return;
    }
    if (Among(kPartyWords, message) && !lobby->IsOfMyParty(sender)) {
        log::Warning("Ignored '{}' from {}, who is not of this party", message, sender);
        return;
    }

    if (message == joined) return OnFriendJoined(sender);
    if (message == left) return OnFriendLeft(sender);
    if (message == leave) return lobby->PartyReturn();
    if (message == follow) return lobby->Party_LeaveRoom();
    if (message == kick) return lobby->LeaveParty();
    if (message == cache) return lobby->CachePartyMembersUserIds();
    if (message == finished) return lobby->FinishedWaitingForPlayer();
    if (message == updateFriends) {
        if (PlayFabManager::instance) PlayFabManager::instance->GetPlayerFriendList();
        return;
    }
    if (message == updateLeader) return lobby->UpdatePartyLeaderUserId(sender, true);
    if (message == updateLeadership) {
        if (Rooms().IsConnected()) lobby->UpdatePartyLeadership(Rooms().LocalPlayer());
        return;
    }
    if (message == blueTeam) return lobby->SetPlayerTeam(Team::Blue);
    if (message == redTeam) return lobby->SetPlayerTeam(Team::Red);
    if (message == switchTeam) return lobby->SwitchTeam();
    if (message == mapVote) {
        if (MapVotingManager::instance) MapVotingManager::instance->CallMapVoteEvent();
    }
}

void PhotonChatManager::CreateInvitationUI(const std::string& sender, const std::string& roomName) {
    if (!invitationTemplate || !invitationList) return;
    Object& object = invitationTemplate(*invitationList);
    const Ref<InvitationUI> row = object.Get<InvitationUI>();
    if (!row) return;
    // The new row goes second, behind whatever stands first in the list. With 5 children the index
    // is 1; if the row is the only child, it is 0.
    object.SetSiblingIndex(std::min(1, static_cast<int>(invitationList->Children().size()) - 1));
    row->room = roomName;
    row->sender = sender;
    const auto friendRow = ActiveFriendsUIs.find(sender);
    const std::string name =
        friendRow != ActiveFriendsUIs.end() && friendRow->second ? friendRow->second->FriendName() : sender;
    if (row->text) row->text->SetText(Localize("friends_invitation_from", {ui::Literal(name)}));
    // InvitationUI lowers the count again when it is destroyed, so this must come only after a row
    // really exists.
    if (MessageManager::instance) MessageManager::instance->IncreaseAlerts();
    ActiveInvitationUIs[sender] = row;
}

void PhotonChatManager::RemoveInvitationUI(const std::string& sender) {
    ActiveInvitationUIs.erase(sender);
}

void PhotonChatManager::DeleteInvitationUIs() {
    // The map is emptied first and the loop runs over the detached entries, so nothing that a
    // row's destruction sets off can change what is being walked through.
    for (const auto& [sender, row] : std::exchange(ActiveInvitationUIs, {})) {
        if (row) row->GetObject().Destroy();
    }
}

}  // namespace railhead
