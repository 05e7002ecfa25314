#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "game/backend/gateway/play_fab_manager.h"

namespace railhead {

/// Added to the login scene of a bot client: logs in at once, without the screen.
class ServerBuild : public Behaviour {
public:
    std::string email;
    std::string password;

private:
    void Start() override { PlayFabManager::instance->ForceLogin(email, password); }
};

}  // namespace railhead
