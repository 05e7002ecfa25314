// Stand-ins, until the ultimate's own arrives, for what the base stations' rewards need to link.
#include "game/match/ultimate_manager.h"

namespace railhead {

void UltimateManager::OnCreate() {
    instance = this;
}

}  // namespace railhead
