/*
 * Sets autoLogin at the start if both an e-mail and a password are saved.
 */
#include "game/backend/account/login_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/long_lived.h"

namespace railhead {

void LoginManager::OnCreate() {
    BecomeLongLived(*this);
}

void LoginManager::Start() {
    if (!GetRuntime().GetPreferences().Has(saved_login::kEmail)) return;
    // Only the password's presence is kept; until the callback runs, autoLogin stays false.
    Use<Device>().ReadSecret(saved_login::kPassword, *this,
                             [this](const auto& password) { autoLogin = password.has_value(); });
}

}  // namespace railhead
