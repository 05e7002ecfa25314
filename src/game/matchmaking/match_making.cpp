#include "game/matchmaking/match_making.h"

namespace railhead {

void MatchMaking::Connect() {}
void MatchMaking::Disconnect() {}
void MatchMaking::ChangeRegion(std::string /*code*/) {}
void MatchMaking::Play() {}
void MatchMaking::MuteVoice() {}
void MatchMaking::ForceLeaveMatch() {}
void MatchMaking::ReturnToMatchMaking() {}
void MatchMaking::EnableMatchmakingMenu(bool /*toggle*/) {}
void MatchMaking::GetFriends(const std::vector<protocol::api::Friend>& /*friends*/) {}

void MatchMaking::OnCreate() {}
void MatchMaking::OnEnable() {}
void MatchMaking::OnDisable() {}
void MatchMaking::Start() {}
void MatchMaking::Update() {}
void MatchMaking::OnPause(bool /*paused*/) {}
void MatchMaking::OnConnected() {}
void MatchMaking::OnDisconnected(DisconnectCause /*cause*/) {}
void MatchMaking::OnJoinedLobby() {}
void MatchMaking::OnPlayersOnline(int /*count*/) {}
void MatchMaking::OnFriendsFound(const std::vector<FriendPresence>& /*friends*/) {}
void MatchMaking::OnJoinedRoom() {}
void MatchMaking::OnCreateRoomFailed(const std::string& /*message*/) {}
void MatchMaking::OnJoinRoomFailed(const std::string& /*message*/) {}
void MatchMaking::OnJoinRandomFailed(const std::string& /*message*/) {}
void MatchMaking::OnLeftRoom() {}
void MatchMaking::OnPlayerEntered(RoomPlayer& /*player*/) {}
void MatchMaking::OnPlayerLeft(RoomPlayer& /*player*/) {}
void MatchMaking::OnMasterChanged(RoomPlayer& /*master*/) {}
void MatchMaking::OnPlayerPropertiesChanged(RoomPlayer& /*player*/, const PropertyMap& /*changes*/) {}
void MatchMaking::OnPlayerJoinedTeam(RoomPlayer& /*player*/, Team /*team*/) {}
void MatchMaking::OnPlayerLeftTeam(RoomPlayer& /*player*/, Team /*team*/) {}

}  // namespace railhead
