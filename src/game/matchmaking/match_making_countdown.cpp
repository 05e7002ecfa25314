/*
 * Takes a match room from filling up to loading its scene. WatchRoom compares the player count
 * with the limit and flips between two flags, isReadyToCountDown and isReadyToStartGame, so that
 * each change of state is acted on once. A full room starts a routine that opens the map vote and
 * lets the master start the timer; the timer's callbacks then update the panels. When the
 * countdown expires, StartGame runs if the room is still ready, and picks the scene from a fixed
 * map, the private selection or the votes.
 */
#include <cmath>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/scene_names.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/countdown_timer.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kCountdownRoutine[] = "StartCountdownTimer";
/// The map scene of that name, whose start ends the room's waiting.
constexpr char kWesternScene[] = "Western";

std::string_view NameOf(MatchMaking::Maps map) {
    switch (map) {
        case MatchMaking::Maps::Western:
            return "Western";
        case MatchMaking::Maps::WesternTraining:
            return "WesternTraining";
        case MatchMaking::Maps::Tutorial1:
            return "Tutorial1";
        case MatchMaking::Maps::TestScene:
            return "TestScene";
        default:
            return "None";
    }
}

}  // namespace

// Compares with this client's own limit, not the room's MaxPlayers; a party member copies the
// room's value into it in EnterPartyMatchRoom.
bool MatchMaking::IsRoomFull() const {
    return Rooms().CurrentRoom().PlayerCount() == currentMaxMatchPlayersPerRoom;
}

bool MatchMaking::HasFixedMap() const {
    return map == Maps::WesternTraining || map == Maps::Tutorial1 || map == Maps::TestScene;
}

void MatchMaking::WatchRoom() {
    if (!Rooms().InRoom() || currentStatus != Status::menu || !inMatchRoom) return;
    // Swapping the flags makes this block run once per filling. Without the swap, every call on a
    // full room would stop and restart the routine.
    if (IsRoomFull() && isReadyToCountDown) {
        log::Info("Room is now full. Game is ready to start");
        isReadyToStartGame = true;
        isReadyToCountDown = false;
        if (etaTimer) etaTimer->SetText("--");
        StopRoutine(kCountdownRoutine);
        StartRoutine(kCountdownRoutine, StartCountdownTimer());
    }
    // Someone left during the countdown: the timer stops and the flags swap back, so the next
    // filling starts a new one. With a limit of 4, dropping to 3 lands here.
    if (isReadyToStartGame && !IsRoomFull()) {
        if (timer) timer->StopTimer();
        ActivateSearchPanel(SearchState::searching);
        UpdatePlayerUIs();
        isReadyToStartGame = false;
        isReadyToCountDown = true;
    }
    if (!isReadyToStartGame && currentMaxMatchPlayersPerRoom >= 2) AdvanceEtaTimer();
}

Routine MatchMaking::StartCountdownTimer() {
    co_await Seconds(0);
    RoomsClient& rooms = Rooms();
    // Checked again because the room may have changed while the routine was suspended.
    if (IsInMatchRoom() && IsRoomFull()) {
        if (!HasFixedMap() && MapVotingManager::instance) MapVotingManager::instance->OpenMapVoting();
        if (rooms.IsMaster() && timer) timer->StartTimer();
    }
    // A master that has just arrived may not know yet that it is one.
    while (timer && !timer->started && IsInMatchRoom() && IsRoomFull()) {
        // Mastership is asked again on each pass, so a client that becomes master during the wait
        // starts the timer. The others wait until it has started, the room is no longer full or
        // they have left.
        if (rooms.IsMaster()) {
            timer->StartTimer();
            co_return;
        }
        log::Info("waiting for master");
        co_await NextFrame();
    }
}

void MatchMaking::OnTimerStarted() {
    if (inPartyRoom) {
        // Cancel reads this flag to stop only the countdown instead of leaving the room.
        privateGameCountdown = true;
        ResetEta();
        ActivateSearchPanel(SearchState::starting_private_match);
    } else {
        ActivateSearchPanel(SearchState::starting_match);
    }
    ShowCountdown(true);
    if (searchingCountdown && timer) {
        // Rounds to the nearest whole number, with ties going to the even one in the default
        // rounding mode: 4.6 shows 5, 2.5 shows 2.
        searchingCountdown->SetText(std::to_string(static_cast<int>(std::nearbyint(timer->Countdown))));
    }
}

void MatchMaking::OnTimerUpdated() {
    ShowCountdown(true);
}

void MatchMaking::OnTimerStopped() {
    // Reads and clears the flag in one step, so a second stop does nothing. For a match room,
    // WatchRoom or LeaveMatch handles the panel instead.
    if (!std::exchange(privateGameCountdown, false)) return;
    DeactivateSearchPanel();
    IsPlayable();
}

void MatchMaking::CountdownTimerHasExpired() {
    log::Info("Countdown has finished");
    ShowCountdown(false);
    // WatchRoom or LeaveMatch may have cleared this flag, in which case no scene is loaded.
    if (isReadyToStartGame) {
        log::Info("Is ready to start game.");
        StartGame();
    }
    if (leaveMatchRoomButton) leaveMatchRoomButton->interactable = false;
    privateGameCountdown = false;
}

void MatchMaking::StartGame() {
    RoomsClient& rooms = Rooms();
    Room& room = rooms.CurrentRoom();
    if (rooms.IsMaster() && !room.HasProperty(room_keys::kStarted))
        room.SetProperty(room_keys::kStarted, true);

    if (HasFixedMap() || gameType == GameType::Private) {
        log::Info("MAP {}", NameOf(map));
        // A fixed map outside a private game is loaded by each client for itself; in a private
        // game only the master loads.
        if (gameType != GameType::Private) {
            rooms.LoadScene(GetFixedMap());
        } else if (rooms.IsMaster()) {
            log::Info("STARTING PRIVATE GAME...");
            rooms.LoadScene(mapSelection);
        }
    } else {
        if (rooms.IsMaster()) {
            const std::string scene = GetMap();
            log::Info("I am master and I will load map now.");
            rooms.LoadScene(scene);
        }
        log::Info("Master is loading map.");
        if (MapVotingManager::instance) MapVotingManager::instance->CloseMapVoting();
    }
    if (BotsManager::instance) BotsManager::instance->ToggleGUI(false);
}

std::string MatchMaking::GetFixedMap() const {
    switch (map) {
        case Maps::TestScene:
            return scenes::kWestlandCtf;
        case Maps::Tutorial1:
            return scenes::kTutorial;
        default:
            return IsDeveloper() ? scenes::kRange : scenes::kWesternTraining;
    }
}

// Missing vote counts are taken as 0, and a tie goes to the first map: 3 to 3 picks
// mapSelection01, 2 to 5 picks mapSelection02.
std::string MatchMaking::GetMap() {
    const Room& room = Rooms().CurrentRoom();
    const int first = room.Property<int>(room_keys::kVotes1).value_or(0);
    const int second = room.Property<int>(room_keys::kVotes2).value_or(0);
    CallMapVoteEvent();
    const MapVotingManager* voting = MapVotingManager::instance.Get();
    if (!voting || !voting->mapSelection01 || !voting->mapSelection02) return scenes::kWestland;
    const MapUI& winner = second > first ? *voting->mapSelection02 : *voting->mapSelection01;
    return winner.SceneName().empty() ? std::string(scenes::kWestland) : winner.SceneName();
}

void MatchMaking::CallMapVoteEvent() {
    if (PhotonChatManager::instance) {
        for (const Ref<RoomPlayer>& player : Rooms().CurrentRoom().OtherPlayers())
            PhotonChatManager::instance->SendCallMapVoteEvent(player->UserId());
    }
    if (MapVotingManager::instance) MapVotingManager::instance->CallMapVoteEvent();
}

void MatchMaking::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
    if (next != kWesternScene) return;
    // Keeps WatchRoom from starting another countdown once the map is running.
    isReadyToCountDown = false;
    DeletePlayerUIs();
}

void MatchMaking::OnMasterChanged(RoomPlayer& master) {
    log::Info("master has been switched");
    if (master.IsLocal() && masterActions == MasterActions::go_to_matchmaking_scene)
        Rooms().LoadScene(scenes::kMatchMaking);
}

}  // namespace railhead
