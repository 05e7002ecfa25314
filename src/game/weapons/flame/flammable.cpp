/*
 * Lighting plays the flame and plans its end; putting out a burning flame drops that plan, so it
 * cannot cut short a later lighting.
 */
#include "game/weapons/flame/flammable.h"

#include "engine/effects/particle_effect.h"

namespace railhead {

void Flammable::LightFlames() {
    if (!flame || flame->IsPlaying()) return;
    flame->GetObject().SetActive(true);
    flame->Play();
    CallLater(delay, [this] { ExtinguishFlames(); });
}

void Flammable::ExtinguishFlames() {
    if (!flame || !flame->IsPlaying()) return;
    flame->Stop();
    CancelAllCalls();
}

}  // namespace railhead
