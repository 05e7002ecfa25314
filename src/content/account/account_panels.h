#pragma once

#include <string>

#include "content/kit/labels.h"
#include "engine/ui/text_field.h"

namespace railhead {

class ChangeDisplayName;
class RegisterWithPlayFab;
class Validation;

/// Gives a field of the kit a badge, which is hidden at first and whenever a valid text is changed.
Validation& AddValidation(ui::TextField& field);

enum class FieldKind { Name, Email, Password };

/// A field with the icon and the limits of its kind, and a badge.
ui::TextField& AddCheckedField(ui::Widget& parent, std::string name, const kit::Words& placeholder,
                               FieldKind kind);

/// Starts hidden: activate its object to open it.
ChangeDisplayName& BuildChangeNamePanel(ui::Widget& screen);
/// Starts hidden: `ToggleRegisterWithPlayFab` opens it. The marks `tick` and `error` are the caller's to set.
RegisterWithPlayFab& BuildUpgradePanel(ui::Widget& screen);

}  // namespace railhead
