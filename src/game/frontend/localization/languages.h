#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace railhead {

/// The preference that holds the chosen language's file name.
inline constexpr char kLanguagePreference[] = "language";

struct Language {
    std::string_view file;
    /// What its speakers call it.
    std::string_view name;
};

/// In the order of the language dropdowns; the first is the default.
inline constexpr std::array<Language, 11> kLanguages{{
    {"value-en-GB.json", "English"},
    {"value-fr-FR.json", "Français"},
    {"value-de-DE.json", "Deutsch"},
    {"value-es-ES.json", "Español"},
    {"value-it-IT.json", "Italiano"},
    {"value-ja-JP.json", "日本語"},
    {"value-ko-KR.json", "한국어"},
    {"value-pt-BR.json", "Português"},
    {"value-zh-CN.json", "简体中文"},
    {"value-zh-TW.json", "繁體中文"},
    {"value-ru-RU.json", "Русский"},
}};

/// The default language's for an index outside the list.
constexpr std::string_view LanguageFile(int index) {
    return kLanguages[index >= 0 && index < std::ssize(kLanguages) ? index : 0].file;
}

constexpr std::optional<int> LanguageIndex(std::string_view file) {
    for (int index = 0; index < std::ssize(kLanguages); ++index) {
        if (kLanguages[index].file == file) return index;
    }
    return {};
}

}  // namespace railhead
