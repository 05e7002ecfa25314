/*
 * Starts the push service for the configured app id and then asks the player for permission,
 * logging the answer.
 */
#include "game/backend/notices/push_manager.h"

#include "base/log.h"
#include "engine/core/runtime.h"
#include "online/push_notifications.h"

namespace railhead {

void PushManager::PushPrompt() {
    if (app_id.empty()) return;
    PushNotifications& push = Use<PushNotifications>();
    // The automatic prompt is off because `AskPermission` below does the asking.
    push.Start(app_id, {.promptAutomatically = false, .openLinksInGame = false}, [] {});
    push.SetDisplayInFront(PushNotifications::Display::Notification);
    push.AskPermission(
        [](bool accepted) { log::Info("Notifications were {}", accepted ? "accepted" : "refused"); });
}

}  // namespace railhead
