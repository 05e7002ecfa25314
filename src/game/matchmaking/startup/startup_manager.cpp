/*
 * Takes the player from launch to the login scene. The first `Start` picks the language or preload
 * scene by whether a language preference is stored. The preload scene then shows a random weapon,
 * sets the picture quality and brings in the login scene beside itself before it is unloaded.
 */
#include "game/matchmaking/startup/startup_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/view/display.h"
#include "game/common/scene_names.h"
#include "game/frontend/localization/languages.h"

namespace railhead {
namespace {

constexpr float kPreloadSeconds = 2;
constexpr int kFramesPerSecond = 60;
constexpr int kAntiAliasing = 4;

}  // namespace

void StartupManager::Start() {
    const bool chosen = GetRuntime().GetPreferences().Has(kLanguagePreference);
    GetRuntime().GetScenes().Load(chosen ? scenes::kPreload : scenes::kLanguage);
}

void Preload::Start() {
    StartRoutine(LoadLogin());
    Quality& quality = Use<Display>().quality;
    quality.framesPerSecond = kFramesPerSecond;
    quality.antiAliasing = kAntiAliasing;
    const std::span<Object* const> demos = WeaponDemos->Children();
    // The index runs from 0 to one below the number of children, so `WeaponDemos` needs at least
    // one.
    demos[RandomRange(0, static_cast<int>(demos.size()))]->SetActive(true);
}

Routine Preload::LoadLogin() {
    co_await Seconds(kPreloadSeconds);
    const SceneOperation load = GetRuntime().GetScenes().LoadAsync(scenes::kLogin, LoadMode::Additive);
    while (!load.IsDone()) co_await NextFrame();
    GetRuntime().GetScenes().UnloadAsync(scenes::kPreload);
}

}  // namespace railhead
