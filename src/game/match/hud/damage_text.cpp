#include "game/match/hud/damage_text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/match/effects/particle_pool.h"

namespace railhead {
namespace {

/// The last part of its life in which it fades.
constexpr float kFade = 0.5f;

}  // namespace

void DamageText::GoBackIntoObjectPool() {
    StopRoutine("ReturnLater");
    age_ = 0;
    StartRoutine("ReturnLater", ReturnLater());
}

void DamageText::OnEnable() {
    GoBackIntoObjectPool();
}

void DamageText::Update() {
    if (!amount) return;
    age_ += DeltaTime();
    const float life = std::min(age_ / kLifetime, 1.0f);
    // Quick at first, then slowing, so that the number is easy to read while it is fresh.
    const float rise = kRise * (1 - (1 - life) * (1 - life));
    ui::Canvas* canvas = amount->FindCanvas();
    if (!canvas) return;
    canvas->GetObject().SetLocalPosition({0, rise, 0});
    canvas->opacity = std::clamp((kLifetime - age_) / kFade, 0.0f, 1.0f);
}

Routine DamageText::ReturnLater() {
    co_await Seconds(kLifetime);
    if (ParticlePool* pool = ParticlePool::instance.Get()) pool->damageTexts.emplace_back(this);
    GetObject().SetActive(false);
}

}  // namespace railhead
