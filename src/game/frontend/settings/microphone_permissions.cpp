/*
 * Asks once about the microphone and passes a yes on to the system. A confirmed popup runs
 * RequestPermission, which raises an event on Device instead of opening a system dialog itself,
 * and MicrophonePermissionsDenied leads to the same request from a popup that offers no cancel.
 */
#include "game/frontend/settings/microphone_permissions.h"

#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead {
namespace {

/// Its presence says that the question was shown; its value never follows the answer.
constexpr char kAskedPreference[] = "mic_permission";
constexpr char kHeading[] = "Voice chat";

}  // namespace

void MicrophonePermissions::MicrophonePermissionsPopup() {
    Preferences& preferences = GetRuntime().GetPreferences();
    if (preferences.Has(kAskedPreference)) return;
    PopUpManager::instance->Ask(
        *this,
        {.heading = kHeading,
         .body = "Would you like to grant permission to use your microphone for voice chat? Voice chat "
                 "(Push-to-talk) is used to communicate with other players.",
         .confirmLabel = Localize("yes"),
         .onConfirm = [this] { RequestPermission(); }});
    // Written as soon as the popup is requested, without waiting for the answer, so a player who
    // declines is not asked again by this method either.
    preferences.SetString(kAskedPreference, "denied");
}

void MicrophonePermissions::RequestPermission() {
    Device& device = Use<Device>();
    // Nothing is raised when access is already granted.
    if (!device.microphoneGranted) device.microphoneRequested.Raise();
}

void MicrophonePermissions::MicrophonePermissionsDenied() {
    PopUpManager::instance->Ask(
        *this,
        {.heading = kHeading,
         .body = "Voice chat (Push-to-talk) is used to communicate with other players. Go into the settings "
                 "to reactivate this feature at any time.",
         .confirmLabel = Localize("okay"),
         .onConfirm = [this] { RequestPermission(); },
         .canCancel = false});
}

}  // namespace railhead
