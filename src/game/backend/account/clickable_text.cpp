/*
 * Looks up the link under a click and passes it to the matching PlayFabManager call.
 */
#include "game/backend/account/clickable_text.h"

#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"

namespace railhead {

void ClickableText::Start() {
    text = GetObject().Get<ui::Text>();
}

void ClickableText::OnPointerClick(const ui::Pointer& pointer) {
    if (!text) return;
    const std::optional<std::string> link = text->LinkAt(pointer.position);
    // A click beside the links gives an empty optional, which equals none of these names.
    if (link == "terms") PlayFabManager::instance->OpenTermsAndConditions();
    if (link == "privacy") PlayFabManager::instance->OpenPrivacyPolicy();
    if (link == "password") PlayFabManager::instance->SendAccountRecoveryEmail();
}

}  // namespace railhead
