#pragma once

#include <string>

#include "engine/core/system.h"

namespace railhead {

class Runtime;

/// The account that a bot client logs in with. Only a bot client's program installs it, before the first
/// scene; the login screen then logs in with it at once, and saves nothing on the device.
class BotAccount : public System {
public:
    BotAccount(Runtime& /*runtime*/, std::string email, std::string password)
        : email(std::move(email)), password(std::move(password)) {}

    const std::string email;
    const std::string password;
};

}  // namespace railhead
