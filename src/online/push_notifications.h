#pragma once

#include <functional>
#include <string_view>

#include "engine/core/system.h"

namespace railhead {

class Runtime;

/// Where a phone's push service would attach. A desktop has none, so the calls are taken and do nothing.
class PushNotifications : public System {
public:
    /// How a notification shows that arrives while the game is in front.
    enum class Display { Hidden, Alert, Notification };

    struct Settings {
        bool promptAutomatically = false;
        bool openLinksInGame = false;
    };

    explicit PushNotifications(Runtime& /*runtime*/) {}

    void Start(std::string_view /*applicationId*/, const Settings& /*settings*/,
               const std::function<void()>& /*onOpened*/) {}
    void SetDisplayInFront(Display /*display*/) {}
    /// Nobody is asked, so no answer comes.
    void AskPermission(const std::function<void(bool accepted)>& /*onAnswer*/) {}
};

}  // namespace railhead
