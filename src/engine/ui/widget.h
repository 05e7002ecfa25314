#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose_binding.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"

namespace railhead::ui {

class Canvas;
class Painter;

/// Which pointers stop at a widget instead of reaching what lies under it.
enum class Catches { Nothing, Everything, TouchOnly };

/// Movement for the eye alone: it costs nothing without a window and does not move what can be pressed.
struct Motion {
    /// On being shown it fades in for this long, coming from `fromOffset` and `fromScale`.
    float easeIn = 0;
    Vec2 fromOffset{};
    float fromScale = 1;
    /// Degrees a second, clockwise.
    float spin = 0;
    /// How much it swells with each beat.
    float pulse = 0;
};

/// A rectangle of the interface, and the base of everything that is shown in one. An object has at most one.
/// Later siblings lie on top. The object's local scale, rotation and position apply on top of the layout, so
/// an animator can move widgets. The rotation shows as seen along z: a roll turns the widget about its pivot,
/// and a lean about x or y flattens it, as Euler(50, 0, r) gives a flat arrow lying back at 50 degrees and
/// turned by r. A disabled widget is neither drawn nor hit; its children still are.
///
/// Nothing is laid out until it is drawn, pressed or asked about, so the fields may be changed freely.
class Widget : public Behaviour, public ChannelOwner {
public:
    Box box;
    Flow flow;
    Motion motion;
    /// Multiplies down to the children.
    float opacity = 1;
    Catches catches = Catches::Nothing;
    /// Pointers pass through it and all its children, as they must for something being dragged.
    bool passThrough = false;
    /// Children are cut off at its edges.
    bool clips = false;

    /// Makes a child object with a widget of this type.
    template <std::derived_from<Widget> T = Widget>
    T& Add(std::string name, const Box& childBox = {}) {
        return GetObject().CreateChild(std::move(name)).Add<T>([&](T& child) { child.box = childBox; });
    }

    /// Activates or deactivates its object.
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    bool IsVisible() const { return GetObject().IsActive(); }
    void SetScale(float scale) { GetObject().SetLocalScale(Vec3(scale)); }

    Widget* ParentWidget() const;
    Canvas* FindCanvas();
    /// The widgets of the children that are not hidden themselves.
    std::vector<Widget*> ShownChildren() const;

    /// As laid out, in canvas units.
    Vec2 Size();
    /// Of the pivot, in pixels from the bottom left.
    Vec2 ScreenPosition();
    /// Changes `box.position` so that the pivot comes to lie there.
    void SetScreenPosition(Vec2 pixels);
    Rect ScreenRect();
    /// From canvas units, counted from its bottom left corner, to pixels.
    Mapping ToScreen();

protected:
    /// Subclasses that override this call it.
    void OnEnable() override;

    virtual void Paint(Painter& /*painter*/) {}
    /// Lets a control dim or shrink itself with its children, for the eye alone.
    virtual void Emphasise(float& /*opacity*/, float& /*scale*/) const {}
    /// What `kFit` comes to for a widget without a flow.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// Its size is known and its children are about to be placed.
    virtual void PrepareChildren() {}

    /// The size from the layout in progress.
    Vec2 PlacedSize() const { return placed_.Size(); }
    static float WantedWidth(Widget& widget);
    static float WantedHeight(Widget& widget, float width);

private:
    friend class Canvas;
    friend class Layout;

    bool Owns(Channel channel) const override { return channel == Channel::Opacity; }
    Vec4 Read(Channel /*channel*/) const override { return {opacity, 0, 0, 0}; }
    void Write(Channel /*channel*/, Vec4 value) override { opacity = value.x; }

    /// Lays out what it takes to know this widget's place.
    void Settle();
    /// Places the shown children, and returns them.
    std::vector<Widget*> Arrange();
    Mapping ToParent() const;
    Mapping SettledToScreen();
    void PaintTree(Painter& painter);
    void PaintContent(Painter& painter);
    Widget* Hit(Vec2 point, int finger);

    /// In the parent's units, from its bottom left corner.
    Rect placed_;
    double shownAt_ = 0;
};

}  // namespace railhead::ui
