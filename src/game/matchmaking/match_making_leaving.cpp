#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/prematch.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"
#include "protocol/rooms/room_types.h"

namespace railhead {
namespace {

constexpr char kGameFull[] = "Game full";
constexpr char kEmptyRoomCheck[] = "BotIfRoomEmpty";
constexpr float kEmptyRoomWait = 30;
// A bot looks for its next match a few seconds after it reaches the lobby, so that bots do not all search in
// the same frame.
constexpr int kFewestBotSeconds = 3;
constexpr int kMostBotSeconds = 11;
/// Where the avatar of a player who has dropped waits, out of sight.
constexpr Vec3 kAbsentPlace{0, -50, 0};

bool IsAbsenceShown() {
    return title::Text(title::kPlayerAfkFeature) == "1";
}

void ShowError(std::string_view message) {
    if (FeedbackManager::instance) FeedbackManager::instance->ErrorMessage(message);
}

}  // namespace

void MatchMaking::LeaveMatch() {
    teamSet = false;
    Show(waitingForPlayers, false);
    if (MapVotingManager::instance) {
        MapVotingManager::instance->RemoveVote();
        MapVotingManager::instance->CloseMapVoting();
    }
    if (isReadyToStartGame) {
        isReadyToStartGame = false;
        isReadyToCountDown = true;
        if (timer) timer->StopTimer();
    }
    DeletePlayerUIs();
    if (inPartyRoom) {
        inPartyRoom = false;
    } else {
        DeactivateSearchPanel();
    }
    log::Info("IN MATCH ROOM {}", inMatchRoom ? "True" : "False");
    if (inMatchRoom) {
        log::Info("LEAVING MATCH ROOM");
        Show(lobbyPanel, true);
        Show(playButtonSpinner, true);
        Show(playButtonArrow, false);
        inMatchRoom = false;
    }
    if (inParty && cancel) ReturnToParty();
    Rooms().LocalPlayer().SetTeam(Team::None);
    LeaveRoom();
}

void MatchMaking::Cancel() {
    // The master of a private countdown only stops it: the party stays in its room, ready for its next Play.
    if (Rooms().IsMaster() && privateGameCountdown) return StopPrivateCountdown();
    StopWaitingForPlayers();
    cancel = true;
    leaveMatch = true;
    // Else the search goes on: a failed join would still create a room.
    isSoloFindingMatchRoom = false;
    if (StartTutorialButton) StartTutorialButton->interactable = true;
    gameType = GameType::None;
    returnToMatchMaking = true;
    if (map == Maps::Tutorial1) {
        // The tutorial's countdown runs offline: back to the real lobby.
        map = Maps::None;
        LeaveMatch();
        Rooms().SetOfflineMode(false);
        Connect();
        return;
    }
    LeaveMatch();
}

void MatchMaking::ForceLeaveMatch() {
    cancel = true;
    leaveMatch = true;
    returnToMatchMaking = true;
    if (!Rooms().InRoom()) {
        // Dropped: there is no room whose leaving would bring the menu, and no rejoin is wanted any more.
        rejoin = false;
        LeaveMatch();
        if (currentStatus == Status::match) GetRuntime().GetScenes().Load(scenes::kMatchMaking);
        return;
    }
    LeaveMatch();
}

void MatchMaking::LeaveWithoutParty() {
    leaveMatch = true;
    cancel = true;
    returnToMatchMaking = true;
    LeaveParty();
}

void MatchMaking::LeaveRoom() {
    if (Rooms().InRoom()) Rooms().LeaveRoom(true);
}

void MatchMaking::OnLeftRoom() {
    log::Info("Left the room");
    LeaveMatch();
    ShowDeveloperStatus("");
    if (currentStatus == Status::match && leaveMatch) GetRuntime().GetScenes().Load(scenes::kMatchMaking);
}

void MatchMaking::ReturnToMatchMaking() {
    if (Rooms().InRoom()) Rooms().CurrentRoom().SetPlayerTtl(kNoPlaceKeptMs);
    Show(lobbyPanel, true);
    isReadyToStartGame = true;
    currentStatus = Status::menu;
    leaveMatch = false;
}

void MatchMaking::OnJoinRoomFailed(const std::string& message) {
    log::Info("Failed to join room for reason(s): {}", message);
    using protocol::rooms::Refusal;
    const auto is = [&message](Refusal refusal) { return message == protocol::rooms::Describe(refusal); };
    const bool member = inParty && !IsPartyLeader();
    // A member whose leader's match room turns it away would otherwise look the leader up and try again for
    // ever. A room that has gone meanwhile is no refusal: the leader has moved on, and the member keeps
    // looking for it, on its way back as well.
    const bool following = member && isPartyFindingMatchRoom && (is(Refusal::Full) || is(Refusal::Closed));
    const bool lookingForLeader =
        member && returnToParty && !isCreatingOrJoiningParty && is(Refusal::NoSuchRoom);
    const bool partyOnItsWay = !inParty && is(Refusal::NoSuchRoom) && RetryPartyJoin();
    if ((isCreatingOrJoiningParty || returnToParty || following) && !lookingForLeader && !partyOnItsWay)
        FailedToJoinParty();
    if (message == kGameFull) ShowError(Localize("room_full"));
    if (rejoin) ShowError(Localize("couldnt_reconnect"));
    Show(reconnectingToMatch, false);
    rejoin = false;
    if (currentStatus == Status::match) {
        returnToMatchMaking = true;
        GetRuntime().GetScenes().Load(scenes::kMatchMaking);
    }
    IsPlayable();
    LeaveMatch();
}

void MatchMaking::ShowAbsence(const RoomPlayer& player, bool present) {
    const auto found = playerCharacters.find(player.Actor());
    if (found == playerCharacters.end() || !found->second) return;
    Object& avatar = *found->second;
    avatar.SetPosition(kAbsentPlace);
    avatar.SetActive(present);
}

void MatchMaking::CheckIsBotLater() {
    const int seconds = GetRuntime().GetRandom().Range(kFewestBotSeconds, kMostBotSeconds + 1);
    CallLater(static_cast<float>(seconds), [] {
        if (BotsManager::instance && !Rooms().InRoom()) BotsManager::instance->CheckIsBot();
    });
}

void MatchMaking::BotIfRoomEmpty() {
    if (inPartyRoom) return;
    log::Info("if room empty");
    CancelCall(kEmptyRoomCheck);
    CallLater(kEmptyRoomCheck, kEmptyRoomWait, [this] {
        RoomsClient& rooms = Rooms();
        if (rooms.InRoom() && rooms.CurrentRoom().PlayerCount() < 2 && currentStatus != Status::match)
            LeaveRoom();
    });
}

void MatchMaking::OnPlayerEntered(RoomPlayer& player) {
    if (IsAbsenceShown()) ShowAbsence(player, true);
    CreatePlayerUIs();
    if (IsInPartyRoom() && IsPartyLeader()) {
        IsPlayable();
        Show(waitingForPlayers, false);
    }
}

void MatchMaking::OnPlayerLeft(RoomPlayer& player) {
    if (player.IsInactive()) {
        if (IsAbsenceShown()) ShowAbsence(player, false);
        return;
    }
    if (isWaitingForPlayers) FinishedWaitingForPlayer();
    if (IsInPartyRoom() && IsPartyLeader()) {
        IsPlayable();
        if (Rooms().CurrentRoom().PlayerCount() == Rooms().CurrentRoom().MaxPlayers())
            Show(waitingForPlayers, false);
    }
    UpdatePlayerUIs();
}

}  // namespace railhead
