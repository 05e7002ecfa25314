#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The developers' panel.
// PENDING(modes)
class DeveloperSettings : public Behaviour {
public:
    static constexpr Instance<DeveloperSettings> instance{};

    bool isDeveloper = false;

    void DebugMessage(const std::string& /*message*/) {}

private:
    void OnCreate() override { instance = this; }
};

}  // namespace railhead
