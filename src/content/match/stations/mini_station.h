#pragma once

namespace railhead {

class Registry;

/// Registers the small healing station that a player places, and its preview.
void RegisterMiniStation(Registry& registry);

}  // namespace railhead
