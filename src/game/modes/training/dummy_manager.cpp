/*
 * Turns a state name into the shared masterState and tells the listening dummies.
 */
#include "game/modes/training/dummy_manager.h"

#include <optional>

#include "base/log.h"

namespace railhead {
namespace {

// The match is exact: "roam" gives nothing, and SwitchState then leaves the state alone.
std::optional<AssaultRifleDummy::State> StateNamed(std::string_view name) {
    using State = AssaultRifleDummy::State;
    if (name == "Idle") return State::Idle;
    if (name == "Attack") return State::Attack;
    if (name == "Roam") return State::Roam;
    return std::nullopt;
}

}  // namespace

void DummyManager::OnCreate() {
    instance = this;
}

void DummyManager::SwitchState(const std::string& newState) {
    const std::optional<AssaultRifleDummy::State> state = StateNamed(newState);
    if (!state) return log::Warning("The dummies know no state \"{}\"; they stay as they are", newState);
    // Stored before the event is raised, because the listeners read it from here.
    masterState = *state;
    if (OnMasterStateHasChanged.HasSubscribers()) OnMasterStateHasChanged.Raise();
}

}  // namespace railhead
