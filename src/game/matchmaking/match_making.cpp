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

}  // namespace railhead
