/*
 * Checks the shipped translations against each other and against the source code, then tries the
 * localization manager on small tables of its own. The first two tests read files: they compare
 * keys and markers across languages, and search the sources for literal keys that the first table
 * must hold. The last writes three tables to a temporary folder, builds a world on it and switches
 * languages while a label watches. Its files must exist before the world is created, and each step
 * there builds on the language set before it.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/files.h"
#include "engine/core/assets.h"
#include "engine/core/preferences.h"
#include "engine/ui/text.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_data.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/localization/localized_text.h"
#include "support/temporary_folder.h"
#include "support/world.h"

namespace railhead::test {
namespace {

const StringTable& Table(std::string_view file) {
    return Assets::Shipped()->Get<StringTable>(file);
}

// Collects capture group 1 of each match. A multiset ignores order but counts repeats, so a
// translation may move {0} behind {1} but may not drop one of two {0}.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

TEST(StringTables, AllHaveTheSameKeysAndMarkers) {
    // Captures a tag only up to its name: "<size=20>" gives "<size", so a translation may use
    // another size but must open and close the same tags.
    const std::regex marker(R"((\{\d\}|</?(b|size|color|link)))");
    const StringTable& english = Table(LanguageFile(0));
    for (const Language& language : kLanguages) {
        const StringTable& table = Table(language.file);
        // Stops here for a table that could not be read, instead of reporting each of its keys as
        // missing.
        ASSERT_EQ(table.problem, "") << language.file;
        // Equal sizes, together with the search for each English key below, also rule out extra
        // keys.
        EXPECT_EQ(table.texts.size(), english.texts.size()) << language.file;
        for (const auto& [key, text] : english.texts) {
            ASSERT_TRUE(table.texts.contains(key)) << language.file << " lacks " << key;
            EXPECT_NE(table.texts.at(key), "") << language.file << ": " << key;
            EXPECT_EQ(Matches(table.texts.at(key), marker), Matches(text, marker))
                << language.file << ": " << key;
        }
    }
}

TEST(StringTables, HaveEveryKeyThatTheCodeNames) {
    // Takes a literal only when a comma or bracket follows it, so a key put together from pieces
    // is passed over.
    const std::regex use(R"re(\b(?:Localize|GetLocalizedValue|Tr)\(\s*"(\w+)"\s*[,)])re");
    // Those that take the key of a toast among other arguments.
    const std::regex passed(R"re(\b(?:Check|SendMail)\([^;]*?,\s*"([a-z_]+)"\s*[,)])re");
    int uses = 0;
    for (const char* layer : {"src/game", "src/content"}) {
        const auto folder = std::filesystem::path(RAILHEAD_SOURCE_FOLDER) / layer;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_directory()) continue;
            const std::string text = *ReadFile(file);
            for (const std::regex* pattern : {&use, &passed}) {
                for (const std::string& key : Matches(text, *pattern)) {
                    EXPECT_TRUE(Table(LanguageFile(0)).texts.contains(key)) << file << " names " << key;
                    ++uses;
                }
            }
        }
    }
    // Without this, patterns that no longer match any call would let the test pass with nothing
    // checked.
    EXPECT_GT(uses, 0);
}

TEST(Localization, RewritesTextsAndSurvivesBadFiles) {
    const TemporaryFolder folder;
    const auto write = [&](std::string_view file, const std::string& items) {
        // A failed ASSERT leaves just this lambda; the test body goes on.
        ASSERT_TRUE(WriteFileAtomically(folder / "languages" / file, R"({"items":[)" + items + "]}"));
    };
    write(LanguageFile(0), R"({"key":"wins","value":"wins"},{"key":"of","value":"{1} of {0}"})");
    write(LanguageFile(1), R"({"key":"wins","value":"succès"})");
    write(LanguageFile(2),
          R"({"key":"a","value":"1"},{"key":"a","value":"2"},{"key":"wins","value":"Siege"})");

    World world({.assets = std::make_shared<Assets>(folder.Path())});
    // This names none of the languages, so the manager falls back to the first one and writes that
    // into the preference while it is being added.
    world.runtime.GetPreferences().SetString(kLanguagePreference, "../../etc/passwd");
    auto& manager = world.Create("Localization").Add<LocalizationManager>();
    EXPECT_EQ(world.runtime.GetPreferences().GetString(kLanguagePreference), LanguageFile(0));
    // Arguments are filled in a single pass: {0} becomes the text "{1}", which is not replaced
    // again. Filling them one after the other would give "3 of 3".
    EXPECT_EQ(Localize("of", {"{1}", "3"}), "3 of {1}");

    Object& label = world.Create("label");
    const auto& text = label.Add<ui::Text>();
    auto& marker = label.Add<LocalizedText>();
    marker.key = "wins";
    marker.caps = true;
    marker.append = "2";
    world.Step();
    EXPECT_EQ(text.ShownText(), "WINS 2");

    // An inactive label must follow the change too, and the capitals must cover letters such as è.
    label.SetActive(false);
    manager.SetLanguage(1);
    EXPECT_EQ(text.ShownText(), "SUCCÈS 2");

    manager.SetLanguage(2);
    // Reading stops at the repeated key: the first "a" is kept, while "wins", which comes after
    // it, is missing and gives "...". The label keeps its last good text instead of showing the
    // dots.
    EXPECT_EQ(Localize("a") + Localize("wins"), "1...");
    EXPECT_EQ(text.ShownText(), "SUCCÈS 2");
}

}  // namespace
}  // namespace railhead::test
