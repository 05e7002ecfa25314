#include "game/matchmaking/social/friend_request_ui.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"

namespace railhead {

void FriendRequestUI::OnClick(bool state) {
    if (state && PersistentMenuManager::instance) PersistentMenuManager::instance->OpenFriendsList(true);
    // The row is kept under the name as it came, not as its text shows it.
    const auto self = [this](const auto& entry) { return entry.second.Get() == this; };
    if (!MessageManager::instance) return;
    auto& rows = MessageManager::instance->ActiveFriendRequestUIs;
    const auto entry = std::ranges::find_if(rows, self);
    if (entry != rows.end()) MessageManager::instance->RemoveActiveFriendRequestUI(entry->first);
}

}  // namespace railhead
