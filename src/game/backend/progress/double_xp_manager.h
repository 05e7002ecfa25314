#pragma once

#include <string>

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// The double-experience booster: bought for a day, it doubles every award outside recruit mode. Its start
/// is kept in the account's "double_xp" record, so it runs on across logins until the day is over.
class DoubleXPManager : public Behaviour {
public:
    static constexpr Instance<DoubleXPManager> instance{};
    static constexpr int kPrice = 750;
    static constexpr int kSeconds = 24 * 60 * 60;

    /// The view of the booster when it is not running.
    Ref<Object> locked;
    Ref<Object> unlocked;
    Ref<Object> loading;
    Ref<ui::Text> timerText;
    Ref<ui::Button> doubleXpButton;
    /// While on, every award counts twice.
    bool isDoubleXP = false;

    float TimeLeft() const { return timeleft_; }
    void SetTimeLeft(float seconds);

    /// The purchase.
    void UnlockDoubleXP();
    void ActivateDoubleXP(UtcTime unlockedTime, bool save);
    void DeactivateDoubleXP(bool save);
    void ToggleLoading(bool toggle);

private:
    void OnCreate() override;
    void Start() override;
    Routine CountdownTimer();
    void RefreshTimer();
    /// Deactivation without touching the countdown.
    void End(bool save);

    float timeleft_ = 0;
    /// The label of the timer.
    std::string double_xp_;
};

}  // namespace railhead
