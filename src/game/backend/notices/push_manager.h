#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

/// Starts the push service and asks for leave to show its notifications.
class PushManager : public Behaviour {
public:
    /// Empty where the game is not registered with a push service, which turns this off.
    std::string app_id;

    void PushPrompt();

private:
    void Start() override { PushPrompt(); }
};

}  // namespace railhead
