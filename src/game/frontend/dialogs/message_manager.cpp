/*
 * Keeps the menu's list of notices and friend requests together with a count of them, and opens a
 * notice's details in one shared message window. A notice adds to the count when its row is made
 * and takes itself off when the row is destroyed, while a friend request is counted off by the
 * manager as it removes the row.
 */
#include "game/frontend/dialogs/message_manager.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/matchmaking/social/friend_request_ui.h"

namespace railhead {

void NotificationUI::ShowNotificationDetails() {
    MessageManager::instance->SetMessage(notificationText->GetText(), details, *this,
                                         [this] { RemoveNotification(); });
}

// Destroying the row is enough, as `OnDestroy` lowers the count.
void NotificationUI::RemoveNotification() {
    GetObject().Destroy();
}

void NotificationUI::OnDestroy() {
    // The manager may be gone before its rows, for instance when the scene is torn down.
    if (MessageManager::instance) MessageManager::instance->DecreaseAlerts();
}

void MessageManager::OnCreate() {
    if (!instance) instance = this;
    SetAlerts(0);
}

// The badge shows only for a count other than 0, the placeholder only at 0, so exactly one of them
// is active.
void MessageManager::SetAlerts(int count) {
    alerts = count;
    alertText->SetText(std::to_string(alerts));
    alertText->GetObject().Parent()->SetActive(alerts != 0);
    placeholder->SetActive(alerts == 0);
}

void MessageManager::AddNotification(std::string_view notification, std::string details) {
    if (!notificationTemplate) return;
    NotificationUI& row = *notificationTemplate(*list).Get<NotificationUI>();
    row.notificationText->SetLiteral(notification);
    row.details = std::move(details);
    IncreaseAlerts();
}

void MessageManager::AddNotification(const std::string& friendName) {
    if (!friendRequestTemplate) return;
    const Ref<FriendRequestUI> row = friendRequestTemplate(*list).Get<FriendRequestUI>();
    row->friendText->SetLiteral(friendName);
    // Kept by name so that the request can later be removed knowing only the friend's name.
    ActiveFriendRequestUIs[friendName] = row;
    IncreaseAlerts();
}

void MessageManager::RemoveActiveFriendRequestUI(std::string_view friendName) {
    const auto entry = ActiveFriendRequestUIs.find(friendName);
    if (entry == ActiveFriendRequestUIs.end()) return;
    // The row may have been destroyed already; its entry and its place in the count still have to
    // go.
    if (entry->second) entry->second->GetObject().Destroy();
    ActiveFriendRequestUIs.erase(entry);
    DecreaseAlerts();
}

void MessageManager::SetMessage(std::string_view heading, std::string_view body, Referable& owner,
                                std::function<void()> action) {
    if (!messageUI) return;
    messageUI->headingText->SetLiteral(heading);
    messageUI->bodyText->SetLiteral(body);
    // The window is shared, so without this the button would also run the actions of messages
    // opened earlier.
    messageUI->messageButton->ClearActions();
    messageUI->messageButton->AddAction(owner, std::move(action));
    messageUI->GetObject().SetActive(true);
}

}  // namespace railhead
