#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/pointer.h"

namespace railhead {

namespace ui {
class Widget;
}

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick. It goes on the widget that catches its fingers.
class Joystick : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    /// Rounds that axis to -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;
    Ref<ui::Widget> background;
    Ref<ui::Widget> handle;

    /// At most 1 long.
    Vec2 input{};
    /// Pixels from where the touch went down. It keeps its value after the release.
    float dragDistance = 0;

    float Horizontal() const;
    float Vertical() const;
    /// Of the background, in pixels.
    float Radius() const;

    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;

protected:
    void OnDisable() override;
    /// `offset` is in radii from the background's centre.
    void Tilt(Vec2 offset);
    virtual void Follow(Vec2 /*offset*/) {}
};

enum class JoystickType { Fixed, Floating, Dynamic };

/// A stick that stays in its place, appears under the finger, or also follows it.
class VariableJoystick : public Joystick {
public:
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    /// From the press until the release.
    bool start = false;

    void SetMode(JoystickType type);
    void PointerDown(const ui::Pointer& pointer) { OnPointerDown(pointer); }
    void PointerUp(const ui::Pointer& pointer) { OnPointerUp(pointer); }

    /// Holds it without a finger, as the keys and the mouse do, as if dragged `offset` radii.
    void Hold(Vec2 offset);
    void Release() { OnPointerUp({}); }

    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;

private:
    void OnCreate() override;
    void Follow(Vec2 offset) override;

    Vec2 fixedPosition{};
};

/// A stick that remembers where it was pressed.
class JoystickEvents : public VariableJoystick {
public:
    Vec3 startPosition{};

    void OnPointerDown(const ui::Pointer& pointer) override;
};

/// On an item's button: a finger that slides from it works the look stick.
class ItemEventTrigger : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<VariableJoystick> lookJoystick;

private:
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnDisable() override;

    bool held_ = false;
};

}  // namespace railhead
