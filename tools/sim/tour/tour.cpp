#include "sim/tour/tour.h"

#include "base/record.h"
#include "content/registry.h"
#include "engine/core/preferences.h"
#include "engine/render/offscreen.h"
#include "engine/ui/interface.h"
#include "game/frontend/localization/languages.h"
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

Tour::~Tour() = default;

harness::ClientSettings Tour::Device() const {
    harness::ClientSettings device;
    device.runtime.headless = false;
    device.runtime.preferences = std::make_shared<Preferences>();
    device.runtime.preferences->SetString(kLanguagePreference, settings_.languageFile);
    device.boot = [size = settings_.size](Runtime& runtime) { runtime.GetInput().screenSize = size; };
    return device;
}

harness::ClusterSettings Tour::Stage() {
    const auto count = [this](LogLevel level, std::string_view source, std::string_view line) {
        if (level == LogLevel::Error) ++errors_;
        if (level >= LogLevel::Warning) log::Print(level, source, line);
    };
    return {.registry = GameRegistry(), .logSink = count};
}

void Tour::Show(harness::Cluster& cluster, harness::Client& client, const std::string& name) {
    cluster.Run(kEaseInTime);
    screens_.push_back(name);
    client.Do([&] {
        audit_.Inspect(Use<ui::Interface>());
        if (LocalizationManager::instance) {
            const std::set<std::string>& missing = LocalizationManager::instance->MissingKeys();
            missingKeys_.insert(missing.begin(), missing.end());
        }
        if (screen_) screen_->renderer.Save(client.GetRuntime(), {settings_.out / (name + ".png")});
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
