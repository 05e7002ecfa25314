/*
 * Draws one tinted quad over the widget's pixel-snapped area, textured with the camera's view at
 * the widget's size in pixels, or nothing without a camera or an area.
 */
#include "engine/ui/preview.h"

#include "engine/ui/paint/painter.h"

namespace railhead::ui {

void Preview::Paint(Painter& painter) {
    const Rect area = painter.Snapped(Rect{{}, PlacedSize()});
    if (!camera || area.IsEmpty()) return;
    const Texture texture{.preview = camera.Get(), .previewSize = painter.Pixels(PlacedSize())};
    painter.Draw(texture, Polygon::Quad(area, texture.uv, {tint, tint}));
}

}  // namespace railhead::ui
