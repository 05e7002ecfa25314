/*
 * Lets the player pick a language and then enters the game with it. A press on a language button
 * stores its file name in the preference and moves the highlight, and StartGame reads the
 * preference back to load the texts before it changes the scene.
 */
#include "game/frontend/localization/localization_startup.h"

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/common/scene_names.h"
#include "game/frontend/localization/languages.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

// The button's object must have a first child with an Image, since the colour goes there.
void Tint(const ui::Button& button, Colour colour) {
    button.GetObject().Children().front()->Get<ui::Image>()->tint = colour;
}

}  // namespace

void LocalizationStartup::Start() {
    UICanvas->referenceSize = kReferenceSize;
    // Gives StartGame a file name to read even if no language is pressed.
    GetRuntime().GetPreferences().SetString(kLanguagePreference, LanguageFile(0));
}

void LocalizationStartup::SetLocalizedSetting(const std::string& fileName) {
    GetRuntime().GetPreferences().SetString(kLanguagePreference, fileName);
    for (const Object* child : LanguageButtons->Children()) {
        const Ref<ui::Button> button = child->Get<ui::Button>();
        // The active button is skipped because it would be tinted active and then, as the previous
        // choice, inactive again.
        if (child->name != fileName || button == ActiveLanguageButton) continue;
        Tint(*button, activeColor);
        if (ActiveLanguageButton) Tint(*ActiveLanguageButton, deactiveColor);
        ActiveLanguageButton = button;
    }
    ClickFeedback();
}

void LocalizationStartup::StartGame() {
    ClickFeedback();
    LocalizationManager::instance->LoadLocalizedText(
        GetRuntime().GetPreferences().GetString(kLanguagePreference));
    GetRuntime().GetScenes().Load(scenes::kPreload);
}

}  // namespace railhead
