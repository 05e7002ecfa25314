/*
 * Fills one shared dialog, opens it, and puts part of it back to rest on closing. Ask loads the
 * action and the texts before it calls OpenPopUp, while the setters change single parts of the
 * same widgets. What one caller leaves in them is there for the next, except for the confirm label
 * and the cancel button's visibility, which ClosePopUp resets.
 */
#include "game/frontend/dialogs/pop_up_manager.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/long_lived.h"
#include "game/frontend/cosmetics/weapon_skin_selection_manager.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

void Write(ui::Text& line, std::string_view text) {
    if (text.empty()) {
        log::Warning("No input detected");
        return;
    }
    line.SetText(text);
}

void Label(ui::Button& button, std::string_view text) {
    button.SetVisible(!text.empty());
    if (!text.empty()) button.label->SetText(text);
}

}  // namespace

void PopUpManager::OnCreate() {
    BecomeLongLived(*this);
}

void PopUpManager::Ask(Referable& owner, Question question) {
    // Without this, the action of an earlier question could run along with the new one.
    button->ClearActions();
    if (question.onConfirm) button->AddAction(owner, std::move(question.onConfirm));
    SetHeading(question.heading);
    // Set directly, because Write refuses an empty text and would leave the previous question's
    // body standing. OpenPopUp then hides the empty line.
    body->SetText(question.body);
    if (question.confirmLabel) SetButtonText(*question.confirmLabel);
    cancelButton->SetVisible(question.canCancel);
    OpenPopUp();
}

ui::Button& PopUpManager::GetButton() const {
    return *button;
}

void PopUpManager::SetHeading(std::string_view text) {
    Write(*heading, text);
}

void PopUpManager::SetBody(std::string_view text) {
    Write(*body, text);
}

void PopUpManager::SetButtonText(std::string_view text) {
    Label(*button, text);
}

void PopUpManager::SetCancelButtonText(std::string_view text) {
    Label(*cancelButton, text);
}

void PopUpManager::OpenPopUp() {
    ClickFeedback();
    body->SetVisible(!body->GetText().empty());
    popUp->SetActive(true);
}

void PopUpManager::ClosePopUp() {
    popUp->SetActive(false);
    // Also brings the button back if an empty label had hidden it.
    SetButtonText("yes");
    cancelButton->SetVisible(true);

    const auto& browser = WeaponSkinSelectionManager::instance;
    if (browser && browser->IsActive()) browser->ToggleModel(true);
}

bool PopUpManager::isPopupActive() const {
    return popUp->IsActiveSelf();
}

}  // namespace railhead
