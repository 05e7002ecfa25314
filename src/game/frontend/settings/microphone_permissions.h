#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Asks, once per installation, whether voice chat may use the microphone.
class MicrophonePermissions : public Behaviour {
public:
    void MicrophonePermissionsPopup();
    void RequestPermission();
    /// Tells what voice chat is for, and asks the system again.
    void MicrophonePermissionsDenied();
};

}  // namespace railhead
