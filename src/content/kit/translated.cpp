#include "content/kit/translated.h"

#include "game/frontend/localization/localized_text.h"

namespace railhead::kit {

Words Tr(std::string key) {
    return Words([key = std::move(key)](Text& text) {
        text.GetObject().Add<LocalizedText>([&](LocalizedText& localized) { localized.key = key; });
    });
}

}  // namespace railhead::kit
