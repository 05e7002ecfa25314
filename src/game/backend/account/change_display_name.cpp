/*
 * Runs the rename panel: opening shows the current name, each validation sets the badge and the
 * button together, and submitting sends the name through PlayFabManager. Closing clears the field,
 * badge and button, so the next opening starts blank with the button off.
 */
#include "game/backend/account/change_display_name.h"

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/play_fab_manager.h"

namespace railhead {

void ChangeDisplayName::OnCreate() {
    // The first panel created keeps the instance; later ones leave it alone.
    if (!instance) instance = this;
}

void ChangeDisplayName::OnEnable() {
    if (PlayFabManager::instance) displayNameText->SetLiteral(PlayFabManager::instance->DisplayName());
}

void ChangeDisplayName::OnDisable() {
    inputField->SetText("");
    inputValidation->HideUI();
    changeButton->interactable = false;
}

void ChangeDisplayName::ValidateDisplayName(const std::string& input) {
    const bool valid = PlayFabManager::ValidateDisplayName(input);
    inputValidation->IsValid(valid);
    changeButton->interactable = valid;
}

void ChangeDisplayName::UpdateDisplayName() {
    const std::string name = inputField->GetText();
    if (name.empty()) return ShowError("No text input detected");
    PlayFabManager::instance->UpdateUserTitleDisplayName(name);
    ActivateSpinner(true);
}

void ChangeDisplayName::ActivateSpinner(bool activate) {
    // Arrow and spinner swap places, so one of them shows at a time.
    buttonArrow->SetActive(!activate);
    buttonSpinner->SetActive(activate);
}

}  // namespace railhead
