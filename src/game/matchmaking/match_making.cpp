/*
 * Ties the matchmaking object to the engine's life cycle. Creation sets up the rooms client and
 * settles which object is the instance, enabling subscribes that one to the timer and to scene
 * changes, and `Start` opens the connection. Each frame then watches the room and the friends, and
 * a pause passes the master role on until the player is back.
 */
#include "game/matchmaking/match_making.h"

#include <chrono>

#include "engine/core/runtime.h"
#include "game/backend/gateway/title_data.h"
#include "game/match/countdown_timer.h"
#include "online/rooms/rooms_client.h"
#include "online/store_rating.h"

namespace railhead {
namespace {

constexpr auto kDisconnectTimeout = std::chrono::milliseconds(10000);
constexpr int kSendRate = 10;
constexpr int kStreamRate = 10;
/// A longer pause may have cost the connection.
constexpr auto kLongPause = std::chrono::minutes(5);

}  // namespace

void MatchMaking::OnCreate() {
    RoomsClientSettings& settings = Rooms().settings;
    settings.synchroniseScenes = true;
    settings.timeout = kDisconnectTimeout;
    settings.sendRate = kSendRate;
    settings.streamRate = kStreamRate;

    // A second object destroys itself, unless the first is already doomed, in which case it takes
    // over.
    if (instance && !instance->GetObject().IsDoomed()) return GetObject().Destroy();
    instance = this;
}

void MatchMaking::OnEnable() {
    // A duplicate on its way out must not handle the timer's events a second time.
    if (instance != this) return;
    if (timer) {
        timer->OnCountdownTimerHasExpired.Subscribe(*this, &MatchMaking::CountdownTimerHasExpired);
        timer->OnTimerStarted.Subscribe(*this, &MatchMaking::OnTimerStarted);
        timer->OnTimerUpdated.Subscribe(*this, &MatchMaking::OnTimerUpdated);
        timer->OnTimerStopped.Subscribe(*this, &MatchMaking::OnTimerStopped);
    }
    GetRuntime().GetScenes().activeChanged.Subscribe(*this, &MatchMaking::OnActiveSceneChanged);
}

void MatchMaking::OnDisable() {
    if (timer) {
        timer->OnCountdownTimerHasExpired.Unsubscribe(*this);
        timer->OnTimerStarted.Unsubscribe(*this);
        timer->OnTimerUpdated.Unsubscribe(*this);
        timer->OnTimerStopped.Unsubscribe(*this);
    }
    GetRuntime().GetScenes().activeChanged.Unsubscribe(*this);
}

void MatchMaking::Start() {
    Connect();
    Use<StoreRating>().Prompt();
    // Without the title value the default of 10 seconds stays.
    if (const std::optional<int> seconds = title::Integer(title::kEtaCalculation)) etaCalculation = *seconds;
}

void MatchMaking::Update() {
    WatchRoom();
    FindFriends();
}

void MatchMaking::OnPause(bool paused) {
    RoomsClient& rooms = Rooms();
    const UtcTime now = GetRuntime().GetCalendar().Now();
    if (paused) {
        pauseTime = now;
        if (!rooms.IsMaster()) return;
        // The room's timers are decided by its master, which a paused client cannot be.
        Room& room = rooms.CurrentRoom();
        // Alone in the room there is nobody to hand the role to.
        if (room.PlayerCount() > 1) {
            if (const Ref<RoomPlayer> next = room.NextPlayer(rooms.LocalPlayer())) room.SetMaster(*next);
        }
        // Comes last so that a handover made just above is flushed too.
        rooms.Flush();
        return;
    }
    refocusTime = now;
    // The party's editor and its private start belong to the leader, who gave the role away for the pause.
    if (IsInPartyRoom() && IsPartyLeader() && !rooms.IsMaster())
        rooms.CurrentRoom().SetMaster(rooms.LocalPlayer());
    // Six minutes away redials if the connection is gone; exactly five do not count as long.
    if (refocusTime - pauseTime > kLongPause && !rooms.IsConnected()) Connect();
}

}  // namespace railhead
