#pragma once

// A behaviour hears pointers by deriving from these. An event goes to the topmost widget that catches the
// pointer or, failing a handler there, to its nearest parent with one. A hidden object hears nothing, not
// even the release of a finger that went down on it: reset in `OnDisable`.

#include "engine/core/input.h"
#include "engine/core/ref.h"

namespace railhead {
class Object;
}

namespace railhead::ui {

/// One finger, or the mouse. Positions are pixels from the bottom left.
struct Pointer {
    int finger = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// Since this finger's previous event.
    Vec2 delta{};
    /// The object it is dragging.
    Ref<Object> dragged;
};

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Wherever the finger is by then; also when a parent takes it over for a drag.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the finger was lifted over the object it went down on.
    virtual void OnClick(const Pointer& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag begins with the first movement on an object that also took the press, else after a few units.
class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// `pointer.dragged` was let go here. Comes before its `OnEndDrag`.
    virtual void OnDrop(const Pointer& pointer) = 0;

protected:
    ~DropHandler() = default;
};

class HoverHandler {
public:
    /// The mouse came or went.
    virtual void OnHover(bool inside) = 0;

protected:
    ~HoverHandler() = default;
};

}  // namespace railhead::ui
