// Stand-ins for what the room screen, the map vote, the shared countdown, the match controller and the bots
// bring, so that matchmaking links and runs on its own.

#include <fmt/format.h>

#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/matchmaking/player_ui.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void CountdownTimer::StartTimer() {
    RoomsClient& rooms = Rooms();
    if (rooms.IsMaster() && !rooms.CurrentRoom().HasProperty(roomProperty))
        rooms.CurrentRoom().SetProperty(roomProperty, rooms.ServerTime());
}

void CountdownTimer::StopTimer() {
    if (Rooms().InRoom()) Rooms().CurrentRoom().SetProperty(roomProperty, nullptr);
}

void CountdownTimer::Start() {}

void CountdownTimer::Update() {
    if (!started || !Rooms().IsMaster() || Rooms().ServerTime() - startTime < Countdown) return;
    started = false;
    StopTimer();
    OnCountdownTimerHasExpired.Raise();
}

void CountdownTimer::OnRoomPropertiesChanged(const PropertyMap& changes) {
    const Value* value = changes.Find(roomProperty);
    if (!value) return;
    if (const double* time = value->Get<double>()) {
        startTime = *time;
        if (!std::exchange(started, true)) OnTimerStarted.Raise();
        OnTimerUpdated.Raise();
    } else if (std::exchange(started, false)) {
        OnTimerStopped.Raise();
    }
}

std::string MinutesAndSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string MapVotingManager::GetMaps() {
    return "01";
}

void MapVotingManager::OpenMapVoting() {}
void MapVotingManager::CloseMapVoting() {}
void MapVotingManager::RemoveVote() {}
void MapVotingManager::CallMapVoteEvent() {}

void PlayerUI::SetGrade(int /*grade*/) {}

void GameManager::OnReconnected() {}

void BotsManager::CheckIsBot() {}

}  // namespace railhead
