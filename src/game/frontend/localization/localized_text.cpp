#include "game/frontend/localization/localized_text.h"

#include "engine/ui/text.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead {

void LocalizedText::Refresh() {
    ui::Text& text = *GetObject().Get<ui::Text>();
    text.style.upperCase |= caps;
    text.SetText(Localize(key) + " " + append);
}

void LocalizedText::Start() {
    if (!LocalizationManager::instance) return;
    if (LocalizationManager::instance->IfLocalizaledValueExists(key)) {
        Refresh();
    } else {
        // Asking notes the key as missing; the widget keeps the text it was built with.
        Localize(key);
    }
}

}  // namespace railhead
