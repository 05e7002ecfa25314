#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace railhead {

/// A character that is only there to be looked at, and so stands at ease.
class CharacterUI : public Behaviour {
private:
    void Start() override { GetObject().Get<Animator>()->SetTrigger("IdleStanding"); }
};

}  // namespace railhead
