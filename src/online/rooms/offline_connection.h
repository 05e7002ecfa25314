#pragma once

#include <functional>
#include <memory>

#include "protocol/connection.h"

namespace railhead {

/// Answers as the rooms service would if the client were its only one. `clock` gives steady seconds.
std::unique_ptr<protocol::Connection> MakeOfflineConnection(std::function<double()> clock);

}  // namespace railhead
