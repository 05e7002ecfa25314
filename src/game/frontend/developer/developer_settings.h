#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// Decides whether the logged-in account is a developer, and drives the developers' panel. One lives from a
/// login to its logout; each login decides afresh.
class DeveloperSettings : public Behaviour {
public:
    static constexpr Instance<DeveloperSettings> instance{};

    /// The build's own permission for developer mode.
    bool localConfirmation = true;
    /// The account's: its record "Developer_Settings" is exactly "true".
    bool playfabConfirmation = false;
    /// Both permissions are given.
    bool isDeveloper = false;

    void DebugMessage(const std::string& /*message*/) {}

    /// Reads the account's permission from the records fetched at login.
    void Decide();

private:
    void OnCreate() override;
};

}  // namespace railhead
