#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/runtime.h"

namespace railhead {

namespace ui {
class Dropdown;
}
struct StringTable;

/// Holds the chosen language's texts, and rewrites every `LocalizedText` when the language changes.
class LocalizationManager : public Behaviour {
public:
    static constexpr Instance<LocalizationManager> instance{};

    /// Optional.
    Ref<ui::Dropdown> languageDropdown;
    /// Raised after a language has been loaded, for texts that are put together in code.
    Event<> languageLoaded;

    /// Also stores the choice on the device.
    void LoadLocalizedText(std::string fileName);
    void ChangeLocalizedText(std::string fileName) { LoadLocalizedText(std::move(fileName)); }

    /// "..." for a key that the table lacks.
    std::string GetLocalizedValue(std::string_view key);
    bool IfLocalizaledValueExists(std::string_view key) const;
    bool GetIsReady() const { return isReady; }
    /// The keys that were asked for in vain.
    const std::set<std::string>& MissingKeys() const { return missingKeys_; }

    /// Shows a stored language in the dropdown; one that is not shipped gives way to the default.
    void SetLanguage(std::string_view language);
    /// The dropdown's handler, which does nothing until `ChangeLanguageInDropdown`.
    void SetLanguage(int language);
    void ChangeLanguageInDropdown() { changeLanguage = true; }

    template <class T>
    static std::vector<Ref<T>> FindObjectsOfTypeAll() {
        return Runtime::Current().FindAll<T>(Search::All);
    }

private:
    void OnCreate() override;

    const StringTable* localizedText = nullptr;
    bool isReady = false;
    bool changeLanguage = false;
    std::set<std::string> missingKeys_;
};

/// The text for `key` in the chosen language.
std::string Localize(std::string_view key);
/// The same, with the markers {0}, {1} and so on replaced by `values`.
std::string Localize(std::string_view key, std::initializer_list<std::string> values);

}  // namespace railhead
