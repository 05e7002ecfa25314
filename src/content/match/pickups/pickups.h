#pragma once

namespace railhead {

class Registry;

/// The things on a map that a player walks over to take.
void RegisterPickups(Registry& registry);

}  // namespace railhead
