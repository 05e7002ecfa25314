#include "game/match/secondary_manager.h"

namespace railhead {

// PENDING(tactical): the stored tactical item is applied once the items themselves exist.
void SecondaryManager::Start() {}

}  // namespace railhead
