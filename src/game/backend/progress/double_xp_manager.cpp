/*
 * Keeps a booster running from a stored start time instead of a stored remainder. Start reads the
 * record and either switches the booster off or hands the start to ActivateDoubleXP, which works
 * out the seconds left and starts a countdown that lowers timeleft_ frame by frame.
 * DeactivateDoubleXP and the countdown both finish in End, which resets the flag, the views and
 * the timer together.
 */
#include "game/backend/progress/double_xp_manager.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "base/record.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/utilities.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead {
namespace {

constexpr char kCountdownRoutine[] = "Countdown";
constexpr char kNone[] = "0";

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void Store(std::string value) {
    if (PlayFabManager::instance) PlayFabManager::instance->UpdateDoubleXP(std::move(value));
}

}  // namespace

void DoubleXPManager::OnCreate() {
    if (!instance) instance = this;
}

void DoubleXPManager::Start() {
    if (instance != this) return;
    double_xp_ = Localize("double_xp");
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> stored = gateway ? gateway->Record(records::kDoubleXp) : std::nullopt;
    // An absent record and "0" both mean that no booster runs, so nothing is written back.
    if (!stored || *stored == kNone) {
        DeactivateDoubleXP(false);
        return;
    }
    NewDateTime date;
    const Result<Json> json = Json::Parse(*stored);
    const std::optional<UtcTime> start =
        json && FromJson(*json, date) ? Utilities::CreateDateTime(date) : std::nullopt;
    if (!start) {
        // A record that cannot be read holds no booster; writing "0" ends the question for good.
        log::Warning("The stored booster cannot be read: {}", *stored);
        DeactivateDoubleXP(true);
        return;
    }
    ActivateDoubleXP(*start, false);
}

// Exactly kPrice coins are enough: a balance of 750 pays, while 749 brings the message, as does a
// missing gateway.
void DoubleXPManager::UnlockDoubleXP() {
    if (isDoubleXP) {
        ShowError(Localize("double_xp_already_active"));
        return;
    }
    PlayFabManager* gateway = PlayFabManager::instance.Get();
    if (gateway && gateway->PlayerCoins() >= kPrice) {
        gateway->SubtractVirtualCurrency(kPrice);
    } else {
        ShowError(Localize("double_xp_not_enough_coins"));
    }
}

void DoubleXPManager::ActivateDoubleXP(UtcTime unlockedTime, bool save) {
    if (save) Store(ToJson(Utilities::CreateNewDateTime(unlockedTime)).Text());
    isDoubleXP = true;
    SetActive(locked, false);
    SetActive(unlocked, true);
    const UtcTime now =
        PlayFabManager::instance ? PlayFabManager::instance->GetTime() : Utilities::LocalNow();
    const auto passed = std::chrono::duration_cast<std::chrono::seconds>(now - unlockedTime).count();
    // A start 3600 seconds ago leaves 86400 - 3600 = 82800, shown as 23:00:00. One 90000 seconds
    // ago gives -3600, so the branch below switches the booster off again and stores "0".
    timeleft_ = static_cast<float>(kSeconds - passed);
    RefreshTimer();
    // Two countdowns at once would each take off the frame time, so an earlier one is stopped
    // first.
    StopRoutine(kCountdownRoutine);
    if (timeleft_ > 0) {
        StartRoutine(kCountdownRoutine, CountdownTimer());
    } else {
        DeactivateDoubleXP(true);
    }
    log::Info("DOUBLE XP {}", isDoubleXP ? "True" : "False");
}

void DoubleXPManager::DeactivateDoubleXP(bool save) {
    StopRoutine(kCountdownRoutine);
    End(save);
}

void DoubleXPManager::End(bool save) {
    if (save) Store(kNone);
    isDoubleXP = false;
    SetActive(locked, true);
    SetActive(unlocked, false);
    timeleft_ = 0;
    RefreshTimer();
    log::Info("DOUBLE XP {}", isDoubleXP ? "True" : "False");
}

Routine DoubleXPManager::CountdownTimer() {
    while (timeleft_ > 0) {
        co_await NextFrame();
        SetTimeLeft(timeleft_ - DeltaTime());
    }
    // The routine is still running here, so it must not be stopped.
    End(true);
}

// A running countdown reads the same field, so a new value counts from its next frame; the stored
// start stays as it is.
void DoubleXPManager::SetTimeLeft(float seconds) {
    timeleft_ = seconds;
    RefreshTimer();
}

// Both views are hidden whichever way it is toggled; ActivateDoubleXP or End brings the right one
// back.
void DoubleXPManager::ToggleLoading(bool toggle) {
    SetActive(loading, toggle);
    SetActive(locked, false);
    SetActive(unlocked, false);
}

void DoubleXPManager::RefreshTimer() {
    if (!timerText) return;
    // The last frame can take the time below zero, which shows as 0. Fractions are dropped: 3725.9
    // seconds become 01:02:05.
    const int seconds = std::max(0, static_cast<int>(timeleft_));
    timerText->SetText(fmt::format("{} ({:02}:{:02}:{:02})", double_xp_, seconds / 3600 % 24,
                                   seconds / 60 % 60, seconds % 60));
}

}  // namespace railhead
