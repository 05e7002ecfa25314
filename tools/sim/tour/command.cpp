/*
 * Adds the tour's options to a CLI11 command and hands back the callable that walks the tour with
 * them. Parsing fills one shared Options object, directly or through the two callbacks that turn
 * text into settings; the returned callable reads it, so it must run after parsing. Chapters()
 * supplies both the names accepted and the walks made.
 */
#include <CLI/CLI.hpp>

#include "engine/device/window.h"
#include "game/frontend/localization/languages.h"
#include "sim/sim.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

struct Options {
    TourSettings tour{.languageFile = std::string(LanguageFile(0))};
    std::set<std::string> chapters;
};

/// `code` is like "zh-TW", or just "de" for the first table of that language.
std::string LanguageFileOf(const std::string& code) {
    // The first match in kLanguages wins. "de" gives the stem "value-de", which fits
    // "value-de.json" or "value-de-DE.json"; the hyphen after the stem keeps it from matching a
    // longer code.
    for (const Language& language : kLanguages) {
        const std::string stem = "value-" + code;
        if (language.file == stem + ".json" || language.file.starts_with(stem + "-"))
            return std::string(language.file);
    }
    throw CLI::ValidationError("--language", "there is no table for \"" + code + "\"; try en-GB or de-DE");
}

Outcome Walk(const Options& options) {
    Tour tour(options.tour);
    // An empty set means every chapter. The order is that of Chapters(), whatever order the names
    // were given in.
    for (const Chapter& chapter : Chapters()) {
        if (options.chapters.empty() || options.chapters.contains(chapter.name))
            tour.Walk(chapter.name, chapter.walk);
    }
    return {tour.Report(), tour.Passed()};
}

}  // namespace

Run TourCommand(CLI::App& command) {
    // The callbacks and the returned callable outlive this call; sharing ownership keeps the
    // references into Options valid.
    const auto options = std::make_shared<Options>();
    const auto setLanguage = [options](const std::string& code) {
        options->tour.languageFile = LanguageFileOf(code);
    };
    const auto setSize = [options](const std::string& text) {
        const Result<glm::ivec2> size = ParseWindowSize(text);
        if (!size) throw CLI::ValidationError("--size", size.Message());
        options->tour.size = *size;
    };
    std::vector<std::string> names;
    for (const Chapter& chapter : Chapters()) names.emplace_back(chapter.name);

    command.add_option("--out", options->tour.out, "Where the pictures go; without it none are drawn")
        ->type_name("DIR");
    command.add_option_function<std::string>("--language", setLanguage, "Such as de-DE")->type_name("CODE");
    command.add_option_function<std::string>("--size", setSize, "The screen's size")->type_name("WxH");
    command.add_option("--chapters", options->chapters, "Walk only these")
        ->delimiter(',')
        ->check(CLI::IsMember(names));
    return [options] { return Walk(*options); };
}

}  // namespace railhead::sim
