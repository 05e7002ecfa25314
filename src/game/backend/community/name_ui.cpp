/*
 * Opens the profile of a match history name by its stored account, without a level, so that the
 * profile fetches it; a row without an account shows an error instead.
 */
#include "game/backend/community/name_ui.h"

#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/feedback.h"

namespace railhead {

void NameUI::ToggleMyProfile() {
    if (nameId.empty()) {
        ShowError("The log was created using an older format and therefore can't open the player profile");
        return;
    }
    if (PlayerProfileManager::instance && nameText)
        PlayerProfileManager::instance->SetPlayerProfile(nameText->GetText(), nameId);
}

}  // namespace railhead
