#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Button;
class TextField;
}  // namespace ui

/// The badge on a text field that says whether its text will do.
class Validation : public Behaviour {
public:
    Ref<Object> GUI;
    Ref<Object> valid;
    Ref<Object> error;
    Ref<Object> checking;

    /// The badge on the field's own object.
    static Validation& Of(const ui::TextField& field);

    /// Shows whether `input` keeps to `rule`, and toasts the localized complaint if not. An empty input only
    /// hides the badge.
    bool Check(std::string_view input, bool (*rule)(std::string_view), std::string_view complaintKey);
    void IsValid(bool state);
    /// Only while the valid mark can be seen.
    bool IsValid() const;
    void HideUI();
    void IsChecking();
    /// Takes a valid mark back, because the text it stood for has changed.
    void OnValueChange();
    void OnValueChange(ui::Button& button);
};

}  // namespace railhead
