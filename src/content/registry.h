#pragma once

#include <memory>

namespace railhead {

class Registry;

/// Every scene and object template of the game.
std::shared_ptr<const Registry> GameRegistry();

}  // namespace railhead
