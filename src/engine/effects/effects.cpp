/*
 * In the effects phase, steps particle streams by the clock's delta, and ribbons too unless the
 * runtime is headless.
 */
#include "engine/effects/effects.h"

#include "engine/core/runtime.h"

namespace railhead {

void Effects::Run(Phase phase) {
    if (phase != Phase::Effects) return;

    const float seconds = runtime_.GetClock().delta;
    particleEffects.ForEach([&](ParticleEffect& effect) { effect.Step(seconds); });
    if (!runtime_.IsHeadless()) ribbons.ForEach([](Ribbon& ribbon) { ribbon.Step(); });
}

}  // namespace railhead
