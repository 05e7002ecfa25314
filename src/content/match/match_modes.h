#pragma once

namespace railhead {

namespace ui {
class Canvas;
}
class Scene;
struct MapScene;

/// What every mode has: the palette, the in-match menu, the end of the match, and the HUD's scoreboard, kill
/// feed and chat. Returns the match's canvas, which the end of the match fades.
ui::Canvas& BuildMatchBasics(Scene& scene);

/// Adds the payload mode to a staged payload map: the palette, the in-match menu, the cart's rules with their
/// two countdowns, the end of the match, and the HUD's objective, scoreboard and kill feed. Returns the
/// match's canvas, which the end of the match fades.
ui::Canvas& BuildPayloadMode(Scene& scene, const MapScene& map);

}  // namespace railhead
