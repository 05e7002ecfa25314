#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class DamageText;

/// Ready-made copies of the match's short-lived effects. Each getter gives the first free one of its kind, or
/// a new copy when none is free.
class ParticlePool : public Behaviour {
public:
    static constexpr Instance<ParticlePool> instance{};

    std::deque<Ref<DamageText>> damageTexts;
    std::deque<Ref<Object>> availablePlayerProjectileCollisions;
    std::deque<Ref<Object>> availableProjectileUltimateCollisions;
    std::deque<Ref<Object>> alphaDrop;

    DamageText& GetDamageText();
    Object& GetPlayerProjectileCollision();
    Object& GetProjectileUltimateCollision();
    Object& GetAlphaDrop();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace railhead
