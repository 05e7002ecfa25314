/*
 * Answers lookups by key from the table of the chosen language, which it points to but does not
 * own. OnCreate loads the stored language, and a later choice in the dropdown passes through the
 * index overload of SetLanguage. Both end in LoadLocalizedText, which stores the choice, switches
 * the table and then refreshes the widgets before it raises the event.
 */
#include "game/frontend/localization/localization_manager.h"

#include "engine/core/assets.h"
#include "engine/core/preferences.h"
#include "engine/ui/dropdown.h"
#include "game/common/long_lived.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_data.h"
#include "game/frontend/localization/localized_text.h"

namespace railhead {

void LocalizationManager::OnCreate() {
    if (!BecomeLongLived(*this)) return;
    const Preferences& preferences = GetRuntime().GetPreferences();
    // Asked before loading, because LoadLocalizedText writes this preference and it would then
    // look chosen on a first start too.
    const bool chosen = preferences.Has(kLanguagePreference);
    const std::string stored = preferences.GetString(kLanguagePreference, LanguageFile(0));
    LoadLocalizedText(stored);
    if (chosen) SetLanguage(stored);
}

void LocalizationManager::LoadLocalizedText(std::string fileName) {
    GetRuntime().GetPreferences().SetString(kLanguagePreference, fileName);
    isReady = true;
    localizedText = &GetRuntime().GetAssets().Get<StringTable>(fileName);
    // The new table is already in use here, so lookups find the keys read before the problem.
    // Existing widgets are not rewritten and the event is not raised.
    if (!localizedText->problem.empty()) {
        log::Warning("The language \"{}\" could not be loaded: {}", fileName, localizedText->problem);
        return;
    }
    for (const Ref<LocalizedText>& text : FindObjectsOfTypeAll<LocalizedText>()) text->Refresh();
    languageLoaded.Raise();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    if (IfLocalizaledValueExists(key)) return localizedText->texts.find(key)->second;
    // The set takes each key once, so a text that is asked for repeatedly logs a single warning.
    if (missingKeys_.emplace(key).second) log::Warning("{} does not exist!", key);
    return "...";
}

bool LocalizationManager::IfLocalizaledValueExists(std::string_view key) const {
    return localizedText && localizedText->texts.contains(key);
}

void LocalizationManager::SetLanguage(std::string_view language) {
    const std::optional<int> index = LanguageIndex(language);
    if (!index) {
        LoadLocalizedText(std::string(LanguageFile(0)));
    } else if (languageDropdown) {
        languageDropdown->SetValue(*index);
    }
    // Set last, so that a handler call made from within the first SetValue would still find the
    // flag false and load nothing.
    changeLanguage = true;
}

void LocalizationManager::SetLanguage(int language) {
    if (changeLanguage) LoadLocalizedText(std::string(LanguageFile(language)));
}

std::string Localize(std::string_view key) {
    return LocalizationManager::instance->GetLocalizedValue(key);
}

// One pass, so that a value which looks like a marker stays as it is.
std::string Localize(std::string_view key, std::initializer_list<std::string> values) {
    const std::string pattern = Localize(key);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool isMarker = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // The size of `values` stands for "no marker". A character below '0' turns into a huge
        // number in the cast and fails the range test as well. With one value, {0} is replaced,
        // while {1} and {x} stay as written.
        const std::size_t index = isMarker ? static_cast<std::size_t>(pattern[at + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            // The loop's own step adds the third character of the marker.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace railhead
