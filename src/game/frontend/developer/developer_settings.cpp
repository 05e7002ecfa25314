#include "game/frontend/developer/developer_settings.h"

#include "base/log.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/long_lived.h"

namespace railhead {

void DeveloperSettings::OnCreate() {
    isDeveloper = false;
    if (!BecomeLongLived(*this)) return;
    Decide();
}

void DeveloperSettings::Decide() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    playfabConfirmation = gateway && gateway->Record(records::kDeveloper) == "true";
    isDeveloper = localConfirmation && playfabConfirmation;
    if (isDeveloper) log::Info("Developer mode is on for this account.");
}

}  // namespace railhead
