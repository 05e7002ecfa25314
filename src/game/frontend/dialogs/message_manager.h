#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace railhead {

namespace ui {
class Button;
class Text;
}  // namespace ui

class FriendRequestUI;

/// The inbox's view of one notification.
class MessageUI : public Behaviour {
public:
    Ref<ui::Text> headingText;
    Ref<ui::Text> bodyText;
    Ref<ui::Button> messageButton;
};

/// A row of the inbox that opens to show its details.
class NotificationUI : public Behaviour {
public:
    Ref<ui::Text> notificationText;
    std::string details;

    void ShowNotificationDetails();
    void RemoveNotification();

private:
    void OnDestroy() override;
};

/// The inbox: notifications, friend requests, and the badge that counts what is waiting.
class MessageManager : public Behaviour {
public:
    static constexpr Instance<MessageManager> instance{};

    /// The badge is its parent.
    Ref<ui::Text> alertText;
    /// Shown while nothing is waiting.
    Ref<Object> placeholder;
    /// Holds every row, party invitations included.
    Ref<Object> list;
    /// Each builds a row's widgets as a child of `list`, and returns that child.
    std::function<Object&(Object& list)> notificationTemplate;
    std::function<Object&(Object& list)> friendRequestTemplate;
    Ref<MessageUI> messageUI;
    std::map<std::string, Ref<FriendRequestUI>, std::less<>> ActiveFriendRequestUIs;

    int Alerts() const { return alerts; }
    void IncreaseAlerts() { SetAlerts(alerts + 1); }
    void DecreaseAlerts() { SetAlerts(std::max(alerts - 1, 0)); }

    void AddNotification(std::string_view notification, std::string details);
    /// Adds a friend request.
    void AddNotification(const std::string& friendName);
    void RemoveActiveFriendRequestUI(std::string_view friendName);
    /// Opens the detail view, whose button runs `action` for as long as `owner` lives.
    void SetMessage(std::string_view heading, std::string_view body, Referable& owner,
                    std::function<void()> action);

private:
    void OnCreate() override;
    void SetAlerts(int count);

    int alerts = 0;
};

}  // namespace railhead
