#pragma once

#include <string>

namespace railhead {

class Runtime;

/// What a bot client logs in with.
struct BotCredentials {
    std::string email;
    std::string password;
};

/// Sets a bot client on its way, from the first scene: the same game as a person's, with nobody at the
/// controls. It passes the language screen and logs in with `account` by itself. Its `ServerLink` and its
/// `Device` must be installed.
void StartBot(Runtime& runtime, const BotCredentials& account);

}  // namespace railhead
