/*
 * Prepares the presentation scene once at its start: it limits the display's quality settings,
 * poses the characters, writes the version and starts the music if a music manager exists.
 */
#include "game/backend/notices/promo_scene.h"

#include "base/program.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/view/display.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/music_manager.h"

namespace railhead {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kShadowDistance = 10;
constexpr std::array kPoses{"IdleStanding", "IdleStanding2", "IdleStanding3"};

}  // namespace

void PromoScene::Start() {
    // A reference, so the changes reach the display's own settings.
    Quality& quality = Use<Display>().quality;
    quality.framesPerSecond = kFramesPerSecond;
    quality.shadowDistance = kShadowDistance;
    // Characters and poses are paired by index; a fourth character would need a fourth entry in
    // `kPoses`.
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i]->Play(kPoses[i]);
    currentVersion->SetText(Localize("version") + ": " + Version());
    if (MusicManager::instance) MusicManager::instance->PlayRandomMusic();
}

}  // namespace railhead
