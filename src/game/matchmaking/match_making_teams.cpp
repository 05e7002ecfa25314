#include "base/log.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "online/rooms/rooms_client.h"
#include "online/voice/voice_client.h"

namespace railhead {

void MatchMaking::SetPlayerTeam(Team team) {
    RoomPlayer& local = Rooms().LocalPlayer();
    teamSet = local.GetTeam() == team || local.SetTeam(team);
}

void MatchMaking::SoloCheckTeamCount() {
    // Outside a room the team would travel into the next one.
    if (!Rooms().InRoom()) return;
    const Room& room = Rooms().CurrentRoom();
    SetPlayerTeam(room.TeamSize(Team::Blue) < maxTeamPlayers ? Team::Blue : Team::Red);
}

void MatchMaking::__SoloCheckTeamCount() {
    Rooms().LocalPlayer().SetTeam(Team::None);
    CallLater(0, [this] { SoloCheckTeamCount(); });
}

void MatchMaking::PartyCheckTeamCount() {
    if (!Rooms().InRoom()) return;
    const Room& room = Rooms().CurrentRoom();
    // Room for the leader and every member that set out with it.
    const int most = maxTeamPlayers - static_cast<int>(partyMembersUserIds.size()) - 1;
    Team team = Team::Red;
    if (room.TeamSize(Team::Red) > most && room.TeamSize(Team::Blue) <= most) team = Team::Blue;
    SetPlayerTeam(team);
}

void MatchMaking::FollowLeadersTeam() {
    const Ref<RoomPlayer> leader = Rooms().CurrentRoom().FindUser(partyLeaderUserId);
    if (!leader || leader->IsLocal()) return;
    if (const Team team = leader->GetTeam(); team != Team::None) SetPlayerTeam(team);
}

void MatchMaking::SwitchTeam() {
    const Team team = OpponentOf(CurrentTeam());
    // Into a team that is full as well, two overflowing players would trade places for ever.
    if (team == Team::None || Rooms().CurrentRoom().TeamSize(team) >= maxTeamPlayers) return;
    SetPlayerTeam(team);
}

Team MatchMaking::CurrentTeam() const {
    return Rooms().LocalPlayer().GetTeam();
}

void MatchMaking::PublishTeamSize(Team team) {
    Room& room = Rooms().CurrentRoom();
    if (team == Team::Blue) room.SetProperty(room_keys::kBluePlayers, room.TeamSize(team));
    if (team == Team::Red) room.SetProperty(room_keys::kRedPlayers, room.TeamSize(team));
}

void MatchMaking::OnPlayerJoinedTeam(RoomPlayer& player, Team team) {
    log::Info("Player {} joined team {}", player.Nickname(), TeamName(team));
    RoomsClient& rooms = Rooms();
    if (rooms.IsMaster()) PublishTeamSize(team);
    if (player.IsLocal()) {
        teamSet = true;
        // Two who arrive together may both have seen room in the same team.
        if (!inPartyRoom && rooms.CurrentRoom().TeamSize(team) > maxTeamPlayers) {
            if (inParty && !IsPartyLeader()) {
                if (PhotonChatManager::instance)
                    PhotonChatManager::instance->SendSwitchTeam(partyLeaderUserId);
            } else {
                SwitchTeam();
            }
        }
    } else if (inMatchRoom && !inPartyRoom && inParty && player.UserId() == partyLeaderUserId &&
               CurrentTeam() != team) {
        // A member that arrived before its leader had a team, or whose leader has moved, goes with it.
        SetPlayerTeam(team);
    }
    UpdatePlayerUIs();
}

void MatchMaking::OnPlayerLeftTeam(RoomPlayer& player, Team team) {
    log::Info("Player {} left team {}", player.Nickname(), TeamName(team));
    if (Rooms().IsMaster() && !inPartyRoom) PublishTeamSize(team);
    UpdatePlayerUIs();
}

// Nobody is heard in the menu either. The last match's tokens would otherwise carry the other team's voices
// into the first seconds of the next match, until its own team is known.
void MatchMaking::MuteVoice() {
    VoiceClient& voice = Use<VoiceClient>();
    voice.muted = true;
    voice.RemoveToken(std::string(TeamName(Team::Red)));
    voice.RemoveToken(std::string(TeamName(Team::Blue)));
}

void MatchMaking::SetChatToTeams() {
    const Team team = CurrentTeam();
    if (team == Team::None) return;
    VoiceClient& voice = Use<VoiceClient>();
    voice.AddToken(std::string(TeamName(team)));
    voice.RemoveToken(std::string(TeamName(OpponentOf(team))));
}

void MatchMaking::SetChatToGlobal() {
    VoiceClient& voice = Use<VoiceClient>();
    voice.AddToken(std::string(TeamName(Team::Red)));
    voice.AddToken(std::string(TeamName(Team::Blue)));
}

}  // namespace railhead
