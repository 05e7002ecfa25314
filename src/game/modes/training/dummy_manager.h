#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "game/modes/training/assault_rifle_dummy.h"

namespace railhead {

/// Switches every shooting dummy of a scene at once, from the buttons of the practice panel.
class DummyManager : public Behaviour {
public:
    static constexpr Instance<DummyManager> instance{};

    /// What the dummies were last switched to.
    AssaultRifleDummy::State masterState = AssaultRifleDummy::State::Idle;
    /// Every enabled shooting dummy listens.
    Event<> OnMasterStateHasChanged;

    /// "Idle", "Attack" or "Roam"; any other name changes nothing.
    void SwitchState(const std::string& newState);

private:
    void OnCreate() override;
};

}  // namespace railhead
