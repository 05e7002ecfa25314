/*
 * Shrinks the object to nothing whenever it is enabled or disabled, then after the delay grows it
 * to full size.
 */
#include "game/frontend/dialogs/animate_in_delay.h"

#include "engine/core/runtime.h"

namespace railhead {
namespace {

constexpr float kGrowSeconds = 0.18f;

}  // namespace

void AnimateInDelay::OnEnable() {
    GetObject().SetLocalScale(Vec3(0));
    StartRoutine(Appear());
}

void AnimateInDelay::OnDisable() {
    GetObject().SetLocalScale(Vec3(0));
}

Routine AnimateInDelay::Appear() {
    co_await Seconds(amount);
    // Growth is fast at first and slows towards the end: halfway through, the scale is already 1 -
    // 0.25 = 0.75.
    for (float left = 1; left > 0; left -= DeltaTime() / kGrowSeconds) {
        GetObject().SetLocalScale(Vec3(1 - left * left));
        co_await NextFrame();
    }
    // The loop stops short of full size, so the last step is set here.
    GetObject().SetLocalScale(Vec3(1));
}

}  // namespace railhead
