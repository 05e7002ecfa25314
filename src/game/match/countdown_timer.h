#pragma once

#include <string>

#include "engine/core/event.h"
#include "online/rooms/room_behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui
struct AudioClip;

/// A countdown that a whole room shows in step. Only its start time is shared, as a room property, which the
/// master clears at the expiry. That comes when the whole seconds reach 0, so a second early.
class CountdownTimer : public RoomBehaviour {
public:
    /// Every timer needs a key of its own.
    std::string roomProperty;
    /// The length in seconds.
    float Countdown = 10;
    Ref<ui::Text> Text;
    /// Optional, except with `seperatedFormat`.
    Ref<ui::Text> Text2;
    /// `Text2` shows minutes and seconds.
    bool timeFormat = false;
    /// `Text` shows the minutes and `Text2` the seconds.
    bool seperatedFormat = false;

    // All of these are optional.
    /// Sounds for the whole seconds below `beepStart`, on clients that have run `StartedForAll`.
    const AudioClip* beep = nullptr;
    const AudioClip* lastBeep = nullptr;
    int beepStart = 0;
    /// Shown anew with each beep.
    Ref<ui::Text> beepCountdown;
    Colour countdownColor{1, 1, 1, 1};
    /// Shows the four children of `pushTheCartText` at 3, 2, 1 and 0, and then changes the music.
    bool pushTheCart = false;
    Ref<Object> pushTheCartText;
    /// Fills as the time passes.
    Ref<ui::Image> progressImage;

    /// The seconds that are left.
    float countdown = 0;
    bool isTimerCountingDown = false;
    /// This client has raised `OnTimerStarted` for the present run.
    bool started = false;

    /// On the master only; the others get `OnTimerStopped`.
    Event<> OnCountdownTimerHasExpired;
    Event<> OnTimerStarted;
    /// A start time has arrived.
    Event<> OnTimerUpdated;
    Event<> OnTimerStopped;

    /// Starts it for the room, or joins it if it is running.
    void StartTimer();
    /// Starts it from the top even if it is running.
    void StartMasterTimer();
    /// Arms this client's beeps.
    void StartedForAll();
    /// Stops it for the room.
    void StopTimer();
    /// What each client does when it is stopped.
    void StopTimerForAll();
    /// Notes the time in the room; the count goes on.
    void PauseTimer();
    void TimerFinishedCountingDown();
    void DisableAllPushCartText();

private:
    void Start() override;
    void Update() override;
    void OnRoomPropertiesChanged(const PropertyMap& changes) override;

    Routine _StartTimer();
    void CountFrom(double time);
    void ShowTime(int seconds);
    void Beep(int seconds);
    void ShowPushMessage(int seconds);
    void EndPushMessages();

    double startTime = 0;
    int nextCountdown = 0;
    bool pushMessagesEnded_ = false;
};

/// "01:15". Minutes start over at 60, and a time below zero reads "00:00".
std::string MinutesAndSeconds(int seconds);

}  // namespace railhead
