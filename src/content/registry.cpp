/*
 * Gathers all that the game can load or spawn into one registry. Scenes are entered here directly,
 * each as a name from `scenes` with the function that builds it, while operators, effects,
 * projectiles and pickups are entered by the `Register` function of their own module.
 * `GameRegistry` runs this once and then hands out the same read-only result.
 */
#include "content/registry.h"

#include "content/actors/character.h"
#include "content/frontend/menu/menu_scene.h"
#include "content/maps/flag_scene.h"
#include "content/maps/map_scene.h"
#include "content/maps/training_scenes.h"
#include "content/match/effects/pooled_effects.h"
#include "content/match/effects/tethers.h"
#include "content/match/hud/combat_feedback.h"
#include "content/match/pickups/pickups.h"
#include "content/match/player/operators.h"
#include "content/match/stations/mini_station.h"
#include "content/match/weapons/bows.h"
#include "content/match/weapons/flamethrower.h"
#include "content/match/weapons/launchers.h"
#include "content/match/weapons/sentries.h"
#include "content/startup/login_scene.h"
#include "content/startup/startup_scenes.h"
#include "engine/core/registry.h"
#include "game/common/scene_names.h"

namespace railhead {
namespace {

// A new scene needs its line here, and a new kind of pooled object a call to its `Register`
// function. The registry can be changed only inside this function, since its caller keeps it as
// const.
Registry MakeRegistry() {
    Registry registry;
    // Start-up and login.
    registry.AddScene(scenes::kStartup, BuildStartupScene);
    registry.AddScene(scenes::kLanguage, BuildLanguageScene);
    registry.AddScene(scenes::kPreload, BuildPreloadScene);
    registry.AddScene(scenes::kLogin, BuildLoginScene);

    // The menu.
    registry.AddScene(scenes::kMatchMaking, BuildMenuScene);
    registry.AddScene(scenes::kPromo, BuildPromoScene);

    // Maps.
    registry.AddScene(scenes::kWestland, BuildWestlandScene);
    registry.AddScene(scenes::kRedGulch, BuildRedGulchScene);
    registry.AddScene(scenes::kTutorial, BuildTutorialScene);
    registry.AddScene(scenes::kWesternTraining, BuildWesternTrainingScene);
    registry.AddScene(scenes::kRange, BuildRangeScene);
    registry.AddScene(scenes::kWestlandCtf, BuildWestlandCtfScene);

    // Operators and their looks.
    RegisterOperators(registry);
    RegisterLooks(registry);

    // Effects, projectiles and deployables.
    RegisterCombatFeedback(registry);
    RegisterPooledEffects(registry);
    RegisterLauncherProjectiles(registry);
    RegisterSentries(registry);
    RegisterMiniStation(registry);
    RegisterArrows(registry);
    RegisterFlames(registry);
    RegisterTethers(registry);
    RegisterPickups(registry);

    return registry;
}

}  // namespace

std::shared_ptr<const Registry> GameRegistry() {
    // The static is initialised on the first call, and the language makes other threads wait until
    // that is done. Later calls only copy the pointer. The static holds one share itself, so the
    // registry stays alive until the program ends, even when no caller keeps a pointer.
    static const auto registry = std::make_shared<const Registry>(MakeRegistry());
    return registry;
}

}  // namespace railhead
