#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/http/http.h"
#include "protocol/realtime.h"

namespace railhead::harness {

/// Logs a device in, making its account if need be, and fetches a multiplayer token. `done` runs inside one
/// of the client's polls, with nothing if either request failed.
void LogInAsGuest(protocol::HttpClient& http, const std::string& deviceId,
                  std::function<void(std::optional<protocol::Credentials>)> done);

}  // namespace railhead::harness
