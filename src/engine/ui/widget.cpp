/*
 * Places, paints and hit-tests a tree of widgets. Layout is worked out on demand: a question about
 * one widget settles its ancestors from the canvas down, while painting and hit-testing arrange
 * children as they descend. Both paths leave the result in placed_, which the mappings to the
 * parent and the screen read, so a widget must be placed before these are used. Motion enters only
 * while painting and is kept out of those mappings.
 */
#include "engine/ui/widget.h"

#include <numbers>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/paint/painter.h"

namespace railhead::ui {
namespace {

constexpr double kPulsesPerSecond = 1.2;

/// A turned rectangle as the screen shows it, looking along z: its roll turns it, and a lean about x or y
/// flattens it by the cosine of the lean, as a card tilted away from the eye.
glm::mat2 SeenFromTheFront(Quat rotation) {
    const glm::mat3 turned = glm::mat3_cast(rotation);
    return {Vec2(turned[0]), Vec2(turned[1])};
}

/// From 0 to 1, fast at first.
float Arrival(const Motion& motion, double age) {
    // Also catches an easeIn of 0, which would otherwise be divided by. Halfway through, left is
    // 0.5 and the result 0.875.
    if (age >= motion.easeIn) return 1;
    const float left = 1 - static_cast<float>(age) / motion.easeIn;
    return 1 - left * left * left;
}

}  // namespace

void Widget::OnEnable() {
    // Age counts from here, so the entrance, spin and pulse start over whenever the widget is
    // enabled again.
    shownAt_ = GetRuntime().GetClock().time;
}

Widget* Widget::ParentWidget() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Get<Widget>().Get() : nullptr;
}

Canvas* Widget::FindCanvas() {
    return GetObject().GetInParents<Canvas>().Get();
}

std::vector<Widget*> Widget::ShownChildren() const {
    std::vector<Widget*> shown;
    shown.reserve(GetObject().Children().size());
    for (const Object* child : GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (Widget* widget = child->Get<Widget>().Get()) shown.push_back(widget);
    }
    return shown;
}

Vec2 Widget::Size() {
    Settle();
    return PlacedSize();
}

Vec2 Widget::ScreenPosition() {
    const Mapping toScreen = ToScreen();
    return toScreen(PlacedSize() * box.anchor.pivot);
}

void Widget::SetScreenPosition(Vec2 pixels) {
    Widget* parent = ParentWidget();
    if (!parent) return;
    const Vec2 shift = pixels - ScreenPosition();
    // ScreenPosition has already settled the ancestors. Only the axes are applied because a shift
    // has a direction and length but no origin.
    box.position += parent->SettledToScreen().Inverse().axes * shift;
}

Rect Widget::ScreenRect() {
    const Mapping toScreen = ToScreen();
    return toScreen.Bounds({{}, PlacedSize()});
}

Mapping Widget::ToScreen() {
    Settle();
    return SettledToScreen();
}

float Widget::WantedWidth(Widget& widget) {
    return Layout::Width(widget);
}

float Widget::WantedHeight(Widget& widget, float width) {
    return Layout::Height(widget, width);
}

// Nothing is cached, so each call works through the ancestors again. In a flow the place depends
// on the siblings, so the parent arranges them all; a floating or hidden widget takes no part in
// that and is placed by its anchor.
void Widget::Settle() {
    if (auto* canvas = dynamic_cast<Canvas*>(this)) {
        placed_ = {{}, canvas->Extent()};
        return;
    }
    Widget* parent = ParentWidget();
    if (!parent) return Layout::PlaceByAnchor(*this, {});
    parent->Settle();
    if (parent->flow.kind != Flow::Kind::None && !box.floating && GetObject().IsActiveSelf()) {
        parent->Arrange();
    } else {
        // The parent may set its children's boxes here, so it must run before the box is read.
        parent->PrepareChildren();
        Layout::PlaceByAnchor(*this, parent->PlacedSize());
    }
}

std::vector<Widget*> Widget::Arrange() {
    if (GetObject().Children().empty()) return {};
    PrepareChildren();
    std::vector<Widget*> children = ShownChildren();
    Layout::PlaceChildren(*this, children);
    return children;
}

Mapping Widget::ToParent() const {
    const Object& object = GetObject();
    const glm::mat2 scale(object.LocalScale().x, 0, 0, object.LocalScale().y);
    // Scale applies first, then rotation, both about the pivot; the layout's corner and the
    // object's own position are added afterwards.
    Mapping mapping =
        Mapping::About(PlacedSize() * box.anchor.pivot, SeenFromTheFront(object.LocalRotation()) * scale);
    mapping.origin += placed_.min + Vec2(object.LocalPosition());
    return mapping;
}

Mapping Widget::SettledToScreen() {
    if (auto* canvas = dynamic_cast<Canvas*>(this)) return {glm::mat2(canvas->ScaleFactor())};
    Widget* parent = ParentWidget();
    return parent ? parent->SettledToScreen() * ToParent() : ToParent();
}

void Widget::PaintTree(Painter& painter) {
    const double age = GetRuntime().GetClock().time - shownAt_;
    const float arrival = Arrival(motion, age);
    float shown = opacity * arrival;
    float scale = Lerp(motion.fromScale, 1, arrival);
    if (motion.pulse != 0) {
        // Swings from 0 to 1 and back, starting at 0, so a pulse of 0.1 moves the scale between 1
        // and 1.1 times its value.
        const double beat = 0.5 - 0.5 * std::cos(age * kPulsesPerSecond * 2 * std::numbers::pi);
        scale *= 1 + motion.pulse * static_cast<float>(beat);
    }
    Emphasise(shown, scale);
    // Ends the whole branch, so the children of an invisible widget are neither arranged nor
    // painted.
    if (shown <= 0) return;

    // Wrapped while still a double, so the angle stays smooth however long the widget has been
    // shown.
    const auto turn = static_cast<float>(std::fmod(age * motion.spin, 360));
    Mapping moved = Mapping::About(PlacedSize() / 2.0f, Vec2(scale), -turn);
    moved.origin += motion.fromOffset * (1 - arrival);
    const Painter::Layer layer(painter, ToParent(), moved, shown);
    if (!painter.IsOutOfSight({{}, PlacedSize()})) PaintContent(painter);
}

void Widget::PaintContent(Painter& painter) {
    // Painted before the clip is set, so the widget's own edges do not cut its own drawing, and
    // before the children, which lie on top.
    if (IsEnabled()) Paint(painter);
    if (clips) painter.Clip({{}, PlacedSize()});
    for (Widget* child : Arrange()) child->PaintTree(painter);
}

Widget* Widget::Hit(Vec2 point, int finger) {
    const bool inside = Rect{{}, PlacedSize()}.Contains(point);
    if (passThrough || (clips && !inside)) return nullptr;
    const std::vector<Widget*> children = Arrange();
    // Goes backwards because later siblings lie on top. Each child gets the point in its own units
    // and may be hit outside this widget's rectangle unless clips is set.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* hit = (*child)->Hit((*child)->ToParent().Inverse()(point), finger)) return hit;
    }
    const bool caught =
        catches == Catches::Everything || (catches == Catches::TouchOnly && finger != kMouseFinger);
    return inside && caught && IsEnabled() ? this : nullptr;
}

}  // namespace railhead::ui
