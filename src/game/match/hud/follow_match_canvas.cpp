#include "game/match/hud/follow_match_canvas.h"

#include "engine/ui/canvas.h"
#include "game/match/game_menu_manager.h"

namespace railhead {

void FollowMatchCanvas::LateUpdate() {
    const GameMenuManager* menu = GameMenuManager::instance.Get();
    if (!menu || !menu->mainCanvas) return;
    const ui::Canvas& match = *menu->mainCanvas;
    const bool shown = match.IsVisible() && match.opacity > 0;
    for (const Ref<ui::Canvas>& canvas : canvases) {
        if (canvas && canvas->IsVisible() != shown) canvas->SetVisible(shown);
    }
}

}  // namespace railhead
