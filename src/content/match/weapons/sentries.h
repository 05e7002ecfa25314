#pragma once

namespace railhead {

class Registry;

/// Registers the placed turret, its preview and its bullet, which waits inactive in the pool.
void RegisterSentries(Registry& registry);

}  // namespace railhead
