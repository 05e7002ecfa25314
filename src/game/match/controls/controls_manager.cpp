#include "game/match/controls/controls_manager.h"

namespace railhead {

void ControlsManager::Start() {}

}  // namespace railhead
