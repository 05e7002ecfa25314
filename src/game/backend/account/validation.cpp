/*
 * Switches a field's badge between checking, valid and error. Each switch sets all three marks, so
 * exactly one is on, and the valid mark doubles as the stored result that callers read back.
 */
#include "game/backend/account/validation.h"

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/backend/gateway/feedback.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead {

Validation& Validation::Of(const ui::TextField& field) {
    return *field.GetObject().Get<Validation>();
}

bool Validation::Check(std::string_view input, bool (*rule)(std::string_view),
                       std::string_view complaintKey) {
    // An empty field fails without a toast, as nothing has been entered to complain about.
    if (input.empty()) {
        HideUI();
        return false;
    }
    const bool state = rule(input);
    if (!state) ShowError(Localize(complaintKey));
    IsValid(state);
    return state;
}

void Validation::IsValid(bool state) {
    GUI->SetActive(true);
    checking->SetActive(false);
    valid->SetActive(state);
    error->SetActive(!state);
}

bool Validation::IsValid() const {
    return valid->IsActive() && !error->IsActive();
}

void Validation::HideUI() {
    // Leaves the marks themselves as they were; the next result or check sets them anew.
    GUI->SetActive(false);
}

void Validation::IsChecking() {
    GUI->SetActive(true);
    checking->SetActive(true);
    valid->SetActive(false);
    error->SetActive(false);
}

void Validation::OnValueChange() {
    if (valid->IsActiveSelf()) HideUI();
}

void Validation::OnValueChange(ui::Button& button) {
    // Only a valid mark is withdrawn: an error or a running check stays on show while the text
    // changes.
    if (valid->IsActiveSelf()) button.interactable = false;
    OnValueChange();
}

}  // namespace railhead
