#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// Shows the double-tap hint while the player's avatar stands in a zone that asks for a roll, once it has
/// stood there for a moment.
class TutorialManager : public Behaviour {
public:
    static constexpr Instance<TutorialManager> instance{};
    static constexpr float kHintDelay = 0.3f;

    Ref<Object> doubleTap;

    void StartDoubleTap();
    void StopDoubleTap();

private:
    void OnCreate() override;
    Routine _StartDoubleTap();
};

}  // namespace railhead
