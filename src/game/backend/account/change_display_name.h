#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Button;
class Text;
class TextField;
}  // namespace ui
class Validation;

/// The panel on which the player changes their display name. Activate its object to open it.
class ChangeDisplayName : public Behaviour {
public:
    static constexpr Instance<ChangeDisplayName> instance{};

    Ref<ui::Button> changeButton;
    Ref<ui::Text> displayNameText;
    Ref<ui::TextField> inputField;
    Ref<Validation> inputValidation;
    Ref<Object> buttonArrow;
    Ref<Object> buttonSpinner;

    void UpdateDisplayName();
    void ValidateDisplayName(const std::string& input);
    void ActivateSpinner(bool activate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace railhead
