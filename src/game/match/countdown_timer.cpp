/*
 * Works out the time left on each client from one start time in a room property, so no ticks are
 * sent. StartTimer and StartMasterTimer write the property and begin counting locally; other
 * clients pick it up in OnRoomPropertiesChanged. While counting, Update compares that start with
 * the server clock each frame and drives the display, the beeps and the expiry. The master then
 * writes null, and the same callback stops the clients still running.
 */
#include "game/match/countdown_timer.h"

#include <fmt/format.h>

#include <cmath>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/audio/audio_fade_out.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr int kPushMessages = 4;
/// How long the last push message stays after the expiry.
constexpr float kPushMessageTime = 3;
constexpr float kMusicFadeTime = 1;

// Whole hours are dropped: 3675 seconds are 61 minutes, which gives 1.
int Minutes(int seconds) {
    return seconds / 60 % 60;
}

void Show(const Ref<Object>& messages, int index, bool shown) {
    if (!messages || index >= static_cast<int>(messages->Children().size())) return;
    messages->Children()[static_cast<std::size_t>(index)]->SetActive(shown);
}

}  // namespace

std::string MinutesAndSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", Minutes(seconds), seconds % 60);
}

void CountdownTimer::Start() {
    if (!Text) log::Warning("Reference to 'Text' is not set. Please set a valid reference.");
}

void CountdownTimer::StartTimer() {
    StartRoutine(_StartTimer());
}

Routine CountdownTimer::_StartTimer() {
    // A server time of 0 counts as no clock yet, here and in Update. A start stored from it would
    // make the later elapsed time the whole server clock.
    while (Rooms().ServerTime() == 0) {
        log::Info("time 0");
        co_await NextFrame();
    }
    if (beepCountdown) beepCountdown->style.colour = countdownColor;
    if (!Rooms().InRoom()) co_return;

    countdown = Countdown;
    const Room& room = Rooms().CurrentRoom();
    // A start time already in the room means that the count is running, so this client joins it.
    // With a start at 100, a length of 10 and a clock of 104, Update arrives at 6.
    if (const std::optional<double> running = room.Property<double>(roomProperty)) {
        CountFrom(*running);
    } else {
        Rooms().CurrentRoom().SetProperty(roomProperty, Rooms().ServerTime());
        CountFrom(Rooms().ServerTime());
    }
    started = true;
    OnTimerStarted.Raise();
    StartedForAll();
}

void CountdownTimer::StartMasterTimer() {
    const double now = Rooms().ServerTime();
    Rooms().CurrentRoom().SetProperty(roomProperty, now);
    CountFrom(now);
    started = true;
    OnTimerStarted.Raise();
    nextCountdown = static_cast<int>(Countdown) - 1;
}

void CountdownTimer::StartedForAll() {
    if (beepCountdown) beepCountdown->style.colour = countdownColor;
    // A length of 10 truncates to 9 as soon as a little time has passed, so 9 is the first second
    // that Beep waits for.
    nextCountdown = static_cast<int>(Countdown) - 1;
}

void CountdownTimer::CountFrom(double time) {
    isTimerCountingDown = true;
    startTime = time;
    // Reopens the guard in EndPushMessages, so that a new start time gets an ending of its own.
    pushMessagesEnded_ = false;
}

// The local stop goes first and clears started, so a null change that reaches this client
// afterwards does not raise OnTimerStopped again.
void CountdownTimer::StopTimer() {
    StopTimerForAll();
    Room& room = Rooms().CurrentRoom();
    if (Rooms().InRoom() && room.HasProperty(roomProperty)) room.SetProperty(roomProperty, nullptr);
}

void CountdownTimer::StopTimerForAll() {
    isTimerCountingDown = false;
    if (beepCountdown) beepCountdown->SetVisible(false);
    started = false;
    OnTimerStopped.Raise();
}

// The suffix makes a separate key, which OnRoomPropertiesChanged does not look up.
void CountdownTimer::PauseTimer() {
    Rooms().CurrentRoom().SetProperty(roomProperty + "_pause", Rooms().ServerTime());
}

void CountdownTimer::Update() {
    const double now = Rooms().ServerTime();
    if (!isTimerCountingDown || !Rooms().InRoom() || now == 0) return;

    // The difference is taken before the narrowing: a server that has been up for weeks has times that a
    // float no longer holds to the second.
    const auto elapsed = static_cast<float>(now - startTime);
    countdown = Countdown - elapsed;
    const int seconds = static_cast<int>(countdown);
    ShowTime(seconds);
    Beep(seconds);
    if (pushTheCart) ShowPushMessage(seconds);
    // The expiry follows the push message, so that the message for 0 is up before its removal is
    // scheduled.
    if (seconds <= 0) TimerFinishedCountingDown();
    if (progressImage) progressImage->fillAmount = elapsed / Countdown;
}

void CountdownTimer::ShowTime(int seconds) {
    if (!Text) return;
    if (timeFormat) {
        Text->SetText(std::to_string(seconds));
        if (Text2) Text2->SetText(MinutesAndSeconds(seconds));
    } else if (seperatedFormat) {
        Text->SetText(fmt::format("<color=#ffffff>{}</color><size=20>M</size>", Minutes(seconds)));
        if (Text2) Text2->SetText(std::to_string(seconds % 60));
    } else {
        Text->SetText(std::to_string(seconds));
        if (Text2) Text2->SetText(std::to_string(seconds));
    }
}

void CountdownTimer::Beep(int seconds) {
    if (!beep || nextCountdown != seconds || seconds == 0) return;
    // The second is used up even when it is silent, or the count would stick there. With a length
    // of 10 and a beepStart of 4, 9 to 4 pass in silence and 3, 2 and 1 sound.
    const int second = nextCountdown--;
    if (second >= beepStart) return;
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClip(beep);
    if (!beepCountdown) return;
    beepCountdown->SetVisible(false);
    beepCountdown->SetText(std::to_string(second));
    beepCountdown->SetVisible(true);
}

void CountdownTimer::ShowPushMessage(int seconds) {
    if (seconds == 3) Show(pushTheCartText, 0, true);
    if (seconds == 2) {
        Show(pushTheCartText, 0, false);
        Show(pushTheCartText, 1, true);
    }
    if (seconds == 1) {
        Show(pushTheCartText, 1, false);
        Show(pushTheCartText, 2, true);
    }
    // Truncation holds seconds at 0 from just under 1 to just above -1, about two seconds on a
    // client still counting. The removal delay must be longer than that, or this would show the
    // message again.
    if (seconds == 0) {
        Show(pushTheCartText, 2, false);
        Show(pushTheCartText, 3, true);
    }
}

void CountdownTimer::TimerFinishedCountingDown() {
    if (!Rooms().IsMaster()) {
        // The master's clearing of the property may come later, or never reach a client that is behind.
        if (pushTheCart) EndPushMessages();
        return;
    }
    // Cleared first, so that Update does not come here again on the master. Other clients call
    // this every frame until the null reaches them.
    isTimerCountingDown = false;
    Rooms().CurrentRoom().SetProperty(roomProperty, nullptr);
    if (lastBeep) {
        nextCountdown = static_cast<int>(countdown) - 1;
        if (UIAudioManager::instance) UIAudioManager::instance->PlayClip(lastBeep);
    }
    OnCountdownTimerHasExpired.Raise();
    if (pushTheCart) EndPushMessages();
    started = false;
}

void CountdownTimer::EndPushMessages() {
    // Each client does this once per run: at its own count's end or when the master's clearing stops it.
    if (std::exchange(pushMessagesEnded_, true)) return;
    CallLater("HidePushMessages", kPushMessageTime, [this] { DisableAllPushCartText(); });
    if (!MusicManager::instance) return;
    MusicManager& music = *MusicManager::instance;
    StartRoutine(AudioFadeOut::FadeOutAndPlay(music.audioSource, kMusicFadeTime, 0, music.Strings));
}

void CountdownTimer::DisableAllPushCartText() {
    for (int i = 0; i < kPushMessages; ++i) Show(pushTheCartText, i, false);
}

void CountdownTimer::OnRoomPropertiesChanged(const PropertyMap& changes) {
    const Value* value = changes.Find(roomProperty);
    if (!value) return;
    if (const std::optional<double> time = FromValue<double>(*value)) {
        CountFrom(*time);
        if (!std::exchange(started, true)) OnTimerStarted.Raise();
        OnTimerUpdated.Raise();
    } else if (value->IsNull() && started) {
        // This must precede StopTimerForAll, which clears the flag tested here.
        if (pushTheCart && isTimerCountingDown) EndPushMessages();
        StopTimerForAll();
    }
}

}  // namespace railhead
