#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <string_view>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/game_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/matchmaking/startup/loading_manager.h"
#include "online/rooms/rooms_client.h"
#include "protocol/accounts/records.h"

namespace railhead {
namespace {

/// Larger parties cannot search together.
constexpr int kMostPartySearchers = 3;
constexpr char kWaitForPlayers[] = "WaitForPlayers";
constexpr char kPartyRoomRetry[] = "PartyRoomRetry";
/// A returning leader's old party room of the same name may take a moment to empty.
constexpr int kPartyRoomAttempts = 5;
constexpr float kPartyRoomRetryDelay = 1;
/// A member on its way back gives up on a leader that stays this long online outside any room: one that
/// dropped out meanwhile has forgotten its party and never makes the room again. A returning leader passes
/// through the lobby in a moment, and one still in its match is in a room.
constexpr char kReturnPatience[] = "ReturnPatience";
constexpr float kReturnPatienceSeconds = 15;
/// A member following its leader's search waits this long for the word to come back once the leader is seen
/// in its party room again, and then goes back by itself: the word was sent while the member was off the
/// chat.
constexpr char kFollowPatience[] = "FollowPatience";
constexpr float kFollowPatienceSeconds = 5;

PhotonChatManager* Chat() {
    return PhotonChatManager::instance.Get();
}

/// Each alternative of the filter, narrowed to rooms where "Red" or else "Blue" has at most `most` players.
std::string WithTeamRoomFor(std::string_view filter, int most) {
    std::string narrowed;
    for (const auto part : std::views::split(filter, ';')) {
        std::string_view alternative(part.begin(), part.end());
        alternative.remove_prefix(std::min(alternative.find_first_not_of(' '), alternative.size()));
        for (const char* team : {room_keys::kRedPlayers, room_keys::kBluePlayers}) {
            if (!narrowed.empty()) narrowed += ';';
            narrowed += fmt::format("{} AND {} <= {}", alternative, team, most);
        }
    }
    return narrowed;
}

}  // namespace

bool MatchMaking::IsPartyLeader() const {
    return !partyLeaderUserId.empty() && partyLeaderUserId == playerUserId;
}

bool MatchMaking::IsInPartyRoom() const {
    return inPartyRoom && Rooms().InRoom();
}

bool MatchMaking::IsInMatchRoom() const {
    return inMatchRoom && Rooms().InRoom();
}

bool MatchMaking::IsOfMyParty(std::string_view userId) const {
    if (userId.empty()) return false;
    if (userId == partyLeaderUserId) return true;
    if (std::ranges::find(partyMembersUserIds, userId) != partyMembersUserIds.end()) return true;
    if (!IsInPartyRoom()) return false;
    const std::vector<Ref<RoomPlayer>> players = Rooms().CurrentRoom().Players();
    return std::ranges::any_of(
        players, [userId](const Ref<RoomPlayer>& player) { return player->UserId() == userId; });
}

bool MatchMaking::IsFriendInMyRegion(std::string_view friendId) const {
    // Every friend is taken to share the region: nothing tells another's.
    for (const FriendPresence& presence : friendsInfo) {
        if (presence.userId == friendId) log::Info("{} STATUS {}", friendId, presence.online);
    }
    return true;
}

void MatchMaking::GetFriends(const std::vector<protocol::api::Friend>& friends) {
    friendsUserIDs.clear();
    for (const protocol::api::Friend& friendRecord : friends) friendsUserIDs.push_back(friendRecord.playerId);
}

void MatchMaking::CreateParty(std::string roomName) {
    // A cancel of an earlier search must not make this client leave its own party room.
    cancel = false;
    isCreatingOrJoiningParty = true;
    partyRoomName_ = roomName;
    Rooms().CreateRoom({.name = std::move(roomName),
                        .maxPlayers = maxPartyPlayers,
                        .visible = false,
                        .open = true,
                        .publishUserIds = true,
                        .emptyRoomTtlMs = 0});
}

void MatchMaking::OnPartyRoomNotCreated() {
    // Only a returning leader's own room name can be taken by a room that is still emptying.
    if (returnToParty && IsPartyLeader() && ++partyRoomAttempts_ < kPartyRoomAttempts) {
        log::Info("Party room {} not free yet, trying again", partyRoomName_);
        CallLater(kPartyRoomRetry, kPartyRoomRetryDelay, [this] {
            if (returnToParty && inParty && !Rooms().InRoom()) CreateParty(partyRoomName_);
        });
        return;
    }
    FailedToJoinParty();
}

void MatchMaking::CreatePartyOnLeftMatchMaking(std::string roomName) {
    ForceLeaveMatch();
    StartRoutine(_OnceInLobby([this, roomName = std::move(roomName)] { CreateParty(roomName); }));
}

void MatchMaking::JoinParty(std::string roomName) {
    if (LoadingManager::instance) LoadingManager::instance->LoadingPanelText(Localize("party_joining"));
    cancel = false;
    isCreatingOrJoiningParty = true;
    partyRoomName_ = roomName;
    Rooms().JoinRoom(roomName);
}

bool MatchMaking::RetryPartyJoin() {
    // The invitation travels on its own and may overtake the room that it names.
    if (!isCreatingOrJoiningParty || partyRoomName_.empty() || ++partyRoomAttempts_ >= kPartyRoomAttempts)
        return false;
    log::Info("Party room {} not there yet, trying again", partyRoomName_);
    CallLater(kPartyRoomRetry, kPartyRoomRetryDelay, [this] {
        if (isCreatingOrJoiningParty && !Rooms().InRoom()) Rooms().JoinRoom(partyRoomName_);
    });
    return true;
}

void MatchMaking::JoinPartyOnLeftMatchMaking(std::string roomName) {
    ForceLeaveMatch();
    StartRoutine(_OnceInLobby([this, roomName = std::move(roomName)] { JoinParty(roomName); }));
}

Routine MatchMaking::_OnceInLobby(std::function<void()> action) {
    while (!Rooms().InLobby() || Rooms().InRoom()) co_await NextFrame();
    action();
}

void MatchMaking::EnterPartyRoom() {
    if (LoadingManager::instance) LoadingManager::instance->FinishedLoading();
    const Room& room = Rooms().CurrentRoom();
    ShowDeveloperStatus("In party room: " + room.Name());
    currentMatchRoom = room.Name();
    const Ref<RoomPlayer> master = room.Master();
    UpdatePartyLeaderUserId(master ? master->UserId() : std::string(), false);
    if (IsPartyLeader()) {
        Show(waitingForPlayers, true);
    } else {
        Show(waitingForPlayers, false);
        if (Chat()) {
            Chat()->SendJoined(partyLeaderUserId);
            Chat()->DeleteInvitationUIs();
        }
    }
    inPartyRoom = true;
    inParty = true;
    returnToParty = false;
    isCreatingOrJoiningParty = false;
    partyRoomAttempts_ = 0;
    Show(returningToParty, false);
    if (leavePartyButton) leavePartyButton->SetVisible(true);
    IsPlayable();
}

void MatchMaking::UpdatePartyLeaderUserId(std::string leaderId, bool update) {
    log::Info("UDPATE LEADER ID");
    partyLeaderUserId = std::move(leaderId);
    if (update) UpdatePlayerUIs();
    IsPlayable();
}

void MatchMaking::UpdatePartyLeadership(const RoomPlayer& player) {
    log::Info("UPDATE PARTY LEADER");
    RoomsClient& rooms = Rooms();
    if (IsInPartyRoom() && &player == &rooms.LocalPlayer())
        rooms.CurrentRoom().SetMaster(rooms.LocalPlayer());
    UpdatePartyLeaderUserId(player.UserId(), true);
    if (Chat() && rooms.InRoom()) {
        for (const Ref<RoomPlayer>& other : rooms.CurrentRoom().OtherPlayers())
            Chat()->SendUpdateLeader(other->UserId());
    }
    IsPlayable();
    const bool inMenuRoom = rooms.InRoom() && !IsInPartyRoom() && !GameManager::instance;
    if (rooms.InLobby() || inMenuRoom) ReturnToParty();
}

void MatchMaking::TransferPartyLeadership(const std::string& userId) {
    log::Info("TRANSFER PARTY LEADERSHIP TO {}", userId);
    UpdatePartyLeaderUserId(userId, true);
    if (Chat() && Rooms().InRoom()) {
        for (const Ref<RoomPlayer>& other : Rooms().CurrentRoom().OtherPlayers())
            Chat()->SendUpdateLeader(other->UserId());
    }
    IsPlayable();
    if (!GameManager::instance && !IsInPartyRoom()) Cancel();
}

void MatchMaking::TakeLeadership() {
    TransferPartyLeadership(playerUserId);
}

void MatchMaking::OnFriendStatusUpdated(const std::string& friendId, bool isOnline) {
    if (isOnline || !inParty) return;
    if (IsPartyLeader()) {
        // Friends outside the party come and go without touching its search.
        if (!IsOfMyParty(friendId)) return;
        if (Chat()) Chat()->OnFriendLeft(friendId);
        if (!GameManager::instance && !IsInPartyRoom()) Cancel();
        return;
    }
    if (friendId != partyLeaderUserId) return;
    if (IsInPartyRoom()) {
        for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().Players()) {
            if (player->UserId() == friendId) continue;
            if (player->UserId() == playerUserId) TakeLeadership();
            return;
        }
        return;
    }
    if (!GameManager::instance) Cancel();
}

void MatchMaking::PartyReturn() {
    Cancel();
}

void MatchMaking::PartyFollow() {
    isPartyFindingMatchRoom = true;
    Party_LeaveRoom();
}

void MatchMaking::PartyPlay() {
    Room& room = Rooms().CurrentRoom();
    if (room.PlayerCount() > kMostPartySearchers) return;
    rejoin = false;
    for (const Ref<RoomPlayer>& player : room.Players()) player->SetTeam(Team::None);
    CachePartyMembersUserIds();
}

void MatchMaking::RememberPartyMembers() {
    partyMembersUserIds.clear();
    for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().OtherPlayers())
        partyMembersUserIds.push_back(player->UserId());
}

void MatchMaking::CachePartyMembersUserIds() {
    ActivateSearchPanel(SearchState::setting_party);
    const std::vector<std::string> lastMembers = std::exchange(partyMembersUserIds, {});
    RememberPartyMembers();
    if (!IsPartyLeader()) {
        if (Chat()) Chat()->SendFinished(partyLeaderUserId);
        return;
    }
    if (Chat()) {
        // Members still on their way back from the last search would find the party room empty: they are let
        // go.
        for (const std::string& member : lastMembers) {
            if (!IsOfMyParty(member)) Chat()->SendKick(member);
        }
        for (const std::string& member : partyMembersUserIds) Chat()->SendCache(member);
    }
    playersLeftToWaitFor = static_cast<int>(partyMembersUserIds.size());
    isWaitingForPlayers = true;
    StopRoutine(kWaitForPlayers);
    StartRoutine(kWaitForPlayers, _WaitForPlayers());
}

void MatchMaking::StopWaitingForPlayers() {
    isWaitingForPlayers = false;
    playersLeftToWaitFor = 0;
    StopRoutine(kWaitForPlayers);
}

Routine MatchMaking::_WaitForPlayers() {
    while (isWaitingForPlayers) {
        co_await Seconds(1);
        if (playersLeftToWaitFor == 0) {
            isWaitingForPlayers = false;
            co_await Seconds(1);
        }
    }
    // A cancelled search may have led elsewhere meanwhile.
    if (IsInPartyRoom()) Party_LeaveRoom();
}

void MatchMaking::FinishedWaitingForPlayer() {
    if (playersLeftToWaitFor > 0) --playersLeftToWaitFor;
}

void MatchMaking::Party_LeaveRoom() {
    LeaveRoom();
}

void MatchMaking::BeginPartyFindingMatch() {
    isPartyFindingMatchRoom = true;
    if (Chat()) {
        for (const std::string& member : partyMembersUserIds) Chat()->SendFollow(member);
    }
    // A room already waiting with places for the whole party, and one team with room for it, is joined
    // first: with few players about, a room of its own might never fill while others wait in another.
    RoomSearch search = MatchSearch();
    search.expectedUsers = partyMembersUserIds;
    const int partySize = static_cast<int>(partyMembersUserIds.size()) + 1;
    search.filter = WithTeamRoomFor(search.filter, maxTeamPlayers - partySize);
    Rooms().JoinRandomRoom(search);
}

void MatchMaking::CreatePartyMatchRoom() {
    RoomOptions options = MatchRoomOptions();
    options.expectedUsers = partyMembersUserIds;
    Rooms().CreateRoom(options);
}

void MatchMaking::EnterPartyMatchRoom() {
    EnterMatchRoom();
    isPartyFindingMatchRoom = false;
    if (IsPartyLeader()) {
        CallLater(0, [this] { PartyCheckTeamCount(); });
        return;
    }
    // What the member last played, practice say, must not decide this match's vote or map.
    map = Maps::Western;
    leaveMatch = false;
    currentMaxMatchPlayersPerRoom = static_cast<std::uint8_t>(Rooms().CurrentRoom().MaxPlayers());
    FollowLeadersTeam();
}

void MatchMaking::ReturnToParty() {
    isPartyFindingMatchRoom = false;
    returnToParty = true;
    if (!IsPartyLeader() || !Chat()) return;
    for (const std::string& member : partyMembersUserIds) Chat()->SendLeave(member);
}

void MatchMaking::LeaveParty() {
    if (Rooms().IsConnected() && inParty) {
        if (IsPartyLeader()) {
            HandOverLeadership();
        } else if (Chat()) {
            Chat()->SendLeft(partyLeaderUserId);
        }
    }
    Rooms().LocalPlayer().SetTeam(Team::None);
    ForgetParty();
    Show(lobbyPanel, true);
    IsPlayable();
    // A join of the party's room that is still under way would land this player, out of the party now, alone
    // in that room: it leaves again on arrival. Every new entry clears the mark.
    if (!Rooms().InRoom()) cancel = true;
    LeaveRoom();
}

void MatchMaking::HandOverLeadership() {
    if (!IsInPartyRoom() || !Chat()) return;
    const std::vector<Ref<RoomPlayer>> others = Rooms().CurrentRoom().OtherPlayers();
    // Members still on their way back to this party room would wait for it for ever: they are let go.
    for (const std::string& member : partyMembersUserIds) {
        const bool here = std::ranges::any_of(
            others, [&](const Ref<RoomPlayer>& other) { return other->UserId() == member; });
        if (!here) Chat()->SendKick(member);
    }
    if (others.empty()) return;
    Chat()->SendUpateLeadership(others.front()->UserId());
    for (const Ref<RoomPlayer>& other : others) Chat()->OnFriendLeft(other->UserId());
}

void MatchMaking::ForgetParty() {
    partyLeaderUserId.clear();
    partyMembersUserIds.clear();
    inPartyRoom = false;
    inParty = false;
    returnToParty = false;
    isPartyFindingMatchRoom = false;
    isCreatingOrJoiningParty = false;
    partyRoomAttempts_ = 0;
    CancelCall(kPartyRoomRetry);
    CancelCall(kReturnPatience);
    leaderIdle_ = false;
    CancelCall(kFollowPatience);
    leaderBackInParty_ = false;
    StopWaitingForPlayers();
    TogglePrivateEditor(false);
}

void MatchMaking::FailedToJoinParty() {
    if (Chat()) Chat()->SendLeft(partyLeaderUserId);
    Rooms().LocalPlayer().SetTeam(Team::None);
    if (FeedbackManager::instance) FeedbackManager::instance->ErrorMessage(Localize("party_join_failed"));
    ForgetParty();
    Show(returningToParty, false);
    Show(lobbyPanel, true);
    if (LoadingManager::instance) LoadingManager::instance->FinishedLoading();
    IsPlayable();
    LeaveRoom();
}

void MatchMaking::FindFriends() {
    RoomsClient& rooms = Rooms();
    if (!rooms.InLobby()) return;
    // A member that follows its leader looks it up in every frame; the lookup is not repeated while one is
    // under way.
    const bool member = inParty && !IsPartyLeader() && !partyLeaderUserId.empty();
    if (isPartyFindingMatchRoom && member) rooms.FindFriends({partyLeaderUserId});
    std::vector<std::string> asked = friendsUserIDs;
    // A returning member looks for its leader's new party room even when the leader is no friend of its own.
    if (returnToParty && member && std::ranges::find(asked, partyLeaderUserId) == asked.end())
        asked.push_back(partyLeaderUserId);
    if (asked.empty()) return;
    findFriendsTimeLeft -= DeltaTime();
    if (findFriendsTimeLeft > 0) return;
    rooms.FindFriends(asked);
    findFriendsTimeLeft = findFriendsDelay;
}

void MatchMaking::WatchLeader(bool now, bool& seen, std::string_view call, float seconds,
                              std::function<void()> then) {
    if (now == std::exchange(seen, now)) return;
    if (!now) return CancelCall(call);
    CallLater(call, seconds, [&seen, then = std::move(then)] {
        if (seen) then();
    });
}

void MatchMaking::WatchIdleLeader(bool idle) {
    WatchLeader(idle, leaderIdle_, kReturnPatience, kReturnPatienceSeconds, [this] {
        if (returnToParty && inParty && !IsPartyLeader() && !IsInPartyRoom()) FailedToJoinParty();
    });
}

void MatchMaking::WatchLeaderBackInParty(bool back) {
    WatchLeader(back, leaderBackInParty_, kFollowPatience, kFollowPatienceSeconds, [this] {
        if (isPartyFindingMatchRoom && inParty && !IsPartyLeader() && !Rooms().InRoom()) ReturnToParty();
    });
}

void MatchMaking::OnFriendsFound(const std::vector<FriendPresence>& friends) {
    friendsInfo = friends;
    for (const FriendPresence& presence : friends) {
        if (presence.userId == partyLeaderUserId && (isPartyFindingMatchRoom || returnToParty)) {
            // The leader's party room bears its name. On the way back only that room will do: the match room
            // the leader may still be leaving is no party room. Following a search, that room is no match
            // room: the leader is in it before it moves on, or again after breaking the search off, and its
            // word to come back is on its way.
            const bool partyRoom = presence.room == partyLeaderUserId;
            const bool wanted = isPartyFindingMatchRoom ? !partyRoom : partyRoom;
            WatchLeaderBackInParty(presence.online && partyRoom && isPartyFindingMatchRoom &&
                                   !IsPartyLeader());
            if (!presence.online) {
                FailedToJoinParty();
            } else if (!presence.room.empty() && wanted) {
                // A cancel that reached this member in the lobby had nothing left to break off; it must not
                // send the member back out of the room it now joins.
                cancel = false;
                Rooms().JoinRoom(presence.room);
            }
            WatchIdleLeader(presence.online && presence.room.empty() && returnToParty && !IsPartyLeader());
        }
        if (Chat()) Chat()->OnFriendOnline(presence.userId);
    }
}

}  // namespace railhead
