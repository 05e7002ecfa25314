/*
 * Reads the server's message as a record of translations and shows the one for the preferred
 * language, hiding the message box when the text is empty. This happens once at the start and
 * again whenever a language has been loaded.
 */
#include "game/backend/notices/message_of_the_day.h"

#include "base/log.h"
#include "base/record.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead {
namespace {

/// The message in each language, in the order of `kLanguages`.
struct Languages {
    static constexpr std::array kMembers{"en", "fr", "de",    "es",    "it", "jp",
                                         "kr", "pt", "cn_zh", "cn_tw", "ru"};
    // A translation is picked by its index in `kLanguages`, so both lists must have the same
    // length and order; only the length can be checked here.
    static_assert(kMembers.size() == kLanguages.size());

    std::array<std::string, kMembers.size()> texts;

    void Members(auto& member) {
        for (std::size_t i = 0; i < texts.size(); ++i) member(kMembers[i], texts[i]);
    }
};

}  // namespace

void MessageOfTheDay::Start() {
    instance = this;
    LocalizationManager::instance->languageLoaded.Subscribe(*this, &MessageOfTheDay::UpdateModLanguage);
    // Sets the message at once instead of waiting for the next language to load.
    UpdateModLanguage();
}

void MessageOfTheDay::UpdateModLanguage() {
    const Result<Languages> message =
        ReadRecord<Languages>(title::Text(title::kMessageOfTheDay).value_or("{}"));
    if (message) {
        const std::string language = GetRuntime().GetPreferences().GetString(kLanguagePreference);
        // A preference that names no known language falls back to index 0, "en".
        textComponent->SetText((*message).texts[LanguageIndex(language).value_or(0)]);
    } else {
        log::Warning("The message of the day cannot be read: {}", message.Message());
    }
    // Asks the component rather than the record, so after a failed read the box follows the text
    // that is already there.
    textComponent->GetObject().Parent()->SetActive(!textComponent->GetText().empty());
}

}  // namespace railhead
