/*
 * Runs chapters and gathers what is wrong with the screens they show. A chapter builds its cluster
 * from Stage and Player and calls Show for each screen; Show adds to the audit, the missing keys
 * and the list of names, and Report turns these into JSON. Errors reach one counter by two ways,
 * the cluster's log and exceptions caught in Walk, and Passed looks at that counter alone, so a
 * missing glyph does not fail the tour.
 */
#include "sim/tour/tour.h"

#include "base/record.h"
#include "content/registry.h"
#include "engine/render/offscreen.h"
#include "engine/ui/interface.h"
#include "game/frontend/localization/localization_manager.h"

namespace railhead::sim {
namespace {

constexpr std::chrono::milliseconds kEaseInTime(600);

Json ListOf(const std::set<std::string>& items) {
    return ToJson(std::vector(items.begin(), items.end()));
}

}  // namespace

Tour::Tour(TourSettings settings) : settings_(std::move(settings)) {
    if (settings_.out.empty()) return;
    std::filesystem::create_directories(settings_.out);
    screen_ = std::make_unique<Offscreen>();
}

// Defined here because the header only declares Offscreen, and unique_ptr needs the full type to
// delete it.
Tour::~Tour() = default;

harness::PlayerSettings Tour::Player(std::string name, harness::PreparedAccount account) const {
    return {.name = std::move(name),
            .account = std::move(account),
            .language = settings_.languageFile,
            .screenSize = settings_.size,
            .headless = false};
}

harness::ClusterSettings Tour::Stage() {
    // Captures `this`, so the tour must outlive the cluster. Warnings are printed but not counted.
    const auto count = [this](LogLevel level, std::string_view source, std::string_view line) {
        if (level == LogLevel::Error) ++errors_;
        if (level >= LogLevel::Warning) log::Print(level, source, line);
    };
    return {.registry = GameRegistry(), .logSink = count};
}

void Tour::Show(harness::GameClient& player, const std::string& name) {
    player.GetCluster().Run(kEaseInTime);
    // Noted before the inspection, so Walk can name this screen if the inspection throws.
    screens_.push_back(name);
    player.Do([&] {
        audit_.Inspect(Use<ui::Interface>());
        if (LocalizationManager::instance) {
            const std::set<std::string>& missing = LocalizationManager::instance->MissingKeys();
            missingKeys_.insert(missing.begin(), missing.end());
        }
        if (screen_) screen_->renderer.Save(player.GetRuntime(), {settings_.out / (name + ".png")});
    });
}

void Tour::Walk(const char* name, void (*chapter)(Tour&)) {
    try {
        chapter(*this);
    } catch (const std::exception& error) {
        ++errors_;
        log::Error("The chapter \"{}\" broke off after \"{}\": {}", name,
                   screens_.empty() ? "" : screens_.back(), error.what());
    }
}

Json Tour::Report() const {
    return Json::Object({{"screens", ToJson(screens_)},
                         {"missing_keys", ListOf(missingKeys_)},
                         {"missing_glyphs", ListOf(audit_.missingGlyphs)},
                         {"missing_pictures", ListOf(audit_.missingPictures)},
                         {"overflowing_texts", ListOf(audit_.overflowingTexts)},
                         {"dead_buttons", ListOf(audit_.deadButtons)},
                         {"errors", errors_}});
}

}  // namespace railhead::sim
