/*
 * Offers string table texts in two forms: Tr makes Words that attach a LocalizedText with the key
 * to the label, and TrNow returns a plain string at once.
 */
#include "content/kit/translated.h"

#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/localization/localized_text.h"

namespace railhead::kit {

Words Tr(std::string key) {
    return Words([key = std::move(key)](Text& text) {
        // Copies the key rather than moving it, so the same Words can write several labels.
        text.GetObject().Add<LocalizedText>([&](LocalizedText& localized) { localized.key = key; });
    });
}

std::string TrNow(std::string_view key) {
    return LocalizationManager::instance ? Localize(key) : std::string(key);
}

}  // namespace railhead::kit
