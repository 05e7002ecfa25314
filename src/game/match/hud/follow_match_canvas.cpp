/*
 * Copies the visibility of the match's main canvas to a list of other canvases, and holds them
 * visible while the controls editor is in use.
 */
#include "game/match/hud/follow_match_canvas.h"

#include "engine/ui/canvas.h"
#include "game/frontend/settings/controls_editor.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_menu_manager.h"

namespace railhead {

void FollowMatchCanvas::LateUpdate() {
    const GameMenuManager* menu = GameMenuManager::instance.Get();
    if (!menu || !menu->mainCanvas) return;
    const ui::Canvas& match = *menu->mainCanvas;
    const ControlsManager* controls = ControlsManager::instance.Get();
    const bool editing = controls && controls->controlsEditor && controls->controlsEditor->IsEditing();
    // A visible canvas at opacity 0 counts as hidden; editing overrules both tests.
    const bool shown = editing || (match.IsVisible() && match.opacity > 0);
    for (const Ref<ui::Canvas>& canvas : canvases) {
        if (canvas && canvas->IsVisible() != shown) canvas->SetVisible(shown);
    }
}

}  // namespace railhead
