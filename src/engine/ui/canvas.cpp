/*
 * Ties a tree of widgets to the screen or to a place in the world. A canvas is listed with the
 * interface while it is enabled, converts between units and pixels, and settles its widgets before
 * it draws them or looks for one under a point.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"

namespace railhead::ui {
namespace {

constexpr float kReferenceHeight = 1080;
/// Drawn finer than it is seen, since its pixels never line up with the screen's.
constexpr float kWorldOversampling = 1.5f;

Vec2 ScreenSize(Runtime& runtime) {
    // At least one pixel each way, since a scale of zero would be divided by in `Extent` and
    // `WidgetAt`.
    return glm::max(runtime.GetInput().screenSize, 1.0f);
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenSize(GetRuntime());
    if (space == Space::World) return kWorldOversampling * screen.y / kReferenceHeight;
    // The smaller ratio wins: 2560 by 1080 pixels give min(1.33, 1) = 1, and the extent becomes
    // 2560 by 1080 units.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

Vec2 Canvas::Extent() const {
    return space == Space::World ? referenceSize : ScreenSize(GetRuntime()) / ScaleFactor();
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    GetRuntime().Use<Interface>().canvases_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetRuntime().Use<Interface>().canvases_, this);
}

void Canvas::Draw(Atlas& atlas, DrawList& list) {
    Settle();
    const float scale = ScaleFactor();
    Painter::Target target{.atlas = atlas, .list = list, .pixelsPerUnit = scale};
    if (space == Space::World) {
        // Painted positions are in pixels; dividing by `scale` makes them units again, so drawing
        // finer does not change the size in the world.
        const Mat4 inUnits = glm::scale(GetObject().WorldMatrix(), Vec3(unitLength / scale));
        target.toWorld = glm::translate(inUnits, Vec3(-referenceSize * scale / 2.0f, 0));
    }
    Painter painter(target);
    const Painter::Layer layer(painter, {}, {}, opacity);
    PaintContent(painter);
}

Widget* Canvas::WidgetAt(Vec2 pixels, int finger) {
    Settle();
    return Hit(pixels / ScaleFactor(), finger);
}

}  // namespace railhead::ui
