/*
 * Turns a finger's position into a stick's tilt, a vector no longer than 1. A press or drag is
 * measured from the background's centre in units of its radius, then goes through Tilt, which sets
 * the input, lets the background follow and places the handle. The variable stick adds a
 * background that can move to the finger, and the item trigger passes its own presses on to a look
 * stick.
 */
#include "game/match/controls/variable_joystick.h"

#include "base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace railhead {
namespace {

// Gives full tilt for any value off zero, however small, so the dead zone in Tilt is what filters
// out slight movements.
float Snap(float value) {
    if (value > 0) return 1;
    return value < 0 ? -1.0f : 0.0f;
}

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? Snap(input.x) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? Snap(input.y) : input.y;
}

float Joystick::Radius() const {
    if (!background) return 0;
    // Pointer positions are in screen pixels, so the size is scaled to match: a background 200
    // wide on a canvas scaled by 1.5 has a radius of 150.
    const float scale = background->FindCanvas() ? background->FindCanvas()->ScaleFactor() : 1.0f;
    return background->Size().x / 2 * scale;
}

void Joystick::OnPointerDown(const ui::Pointer& pointer) {
    OnDrag(pointer);
}

void Joystick::OnDrag(const ui::Pointer& pointer) {
    dragDistance = glm::length(pointer.position - pointer.pressPosition);
    const float radius = Radius();
    // A missing background also gives a radius of zero, so this guards both the division and the
    // use of the background below.
    if (radius <= 0) return;
    Vec2 offset = (pointer.position - background->ScreenPosition()) / radius;
    if (axisOptions == AxisOptions::Horizontal) offset.y = 0;
    if (axisOptions == AxisOptions::Vertical) offset.x = 0;
    Tilt(offset);
}

void Joystick::OnPointerUp(const ui::Pointer& /*pointer*/) {
    Tilt({});
}

void Joystick::OnDisable() {
    Tilt({});
}

// Up to and including the dead zone the input is zero, and beyond length 1 only the direction is
// kept: (3, 4) becomes (0.6, 0.8).
void Joystick::Tilt(Vec2 offset) {
    const float length = glm::length(offset);
    if (length <= deadZone) {
        input = {};
    } else {
        input = length > 1 ? offset / length : offset;
    }
    // Takes the raw offset, because the clamped input no longer tells how far the finger has gone
    // past the edge.
    Follow(offset);
    // Uses the unscaled size, unlike Radius, since the handle's box is placed in the canvas's own
    // units.
    if (handle && background) handle->box.position = input * (background->Size().x / 2) * handleRange;
}

void VariableJoystick::OnCreate() {
    // Remembers the laid-out place before a press can move the background, so that SetMode can put
    // a fixed stick back there.
    if (background) fixedPosition = background->box.position;
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (!background) return;
    if (type == JoystickType::Fixed) background->box.position = fixedPosition;
    // A floating or dynamic stick shows itself under the finger that presses it.
    background->SetVisible(type == JoystickType::Fixed);
}

void VariableJoystick::Hold(Vec2 offset) {
    start = true;
    Tilt(offset);
}

void VariableJoystick::OnPointerDown(const ui::Pointer& pointer) {
    if (joystickType != JoystickType::Fixed && background) {
        // Must come before the base class measures the press, so that the stick starts centred
        // under the finger instead of already tilted.
        background->SetScreenPosition(pointer.position);
        background->SetVisible(true);
    }
    start = true;
    Joystick::OnPointerDown(pointer);
}

void VariableJoystick::OnPointerUp(const ui::Pointer& pointer) {
    if (joystickType != JoystickType::Fixed && background) background->SetVisible(false);
    start = false;
    Joystick::OnPointerUp(pointer);
}

void VariableJoystick::Follow(Vec2 offset) {
    if (joystickType != JoystickType::Dynamic || !background) return;
    const float length = glm::length(offset);
    if (length <= moveThreshold) return;
    const float radius = Radius();
    // Moves the background just far enough to bring the finger back to the threshold. With a
    // threshold of 1, a radius of 100 and an offset of length 1.5, it shifts 50 pixels toward the
    // finger.
    background->SetScreenPosition(background->ScreenPosition() +
                                  offset / length * (length - moveThreshold) * radius);
}

void JoystickEvents::OnPointerDown(const ui::Pointer& pointer) {
    log::Info("started");
    startPosition = Vec3(pointer.position, 0);
    VariableJoystick::OnPointerDown(pointer);
}

void ItemEventTrigger::OnPointerDown(const ui::Pointer& pointer) {
    if (!lookJoystick) return;
    // Marks the press as begun here, so drags and releases without one are not passed to the look
    // stick.
    held_ = true;
    lookJoystick->OnPointerDown(pointer);
}

void ItemEventTrigger::OnDrag(const ui::Pointer& pointer) {
    if (held_ && lookJoystick) lookJoystick->OnDrag(pointer);
}

void ItemEventTrigger::OnPointerUp(const ui::Pointer& pointer) {
    if (!held_) return;
    held_ = false;
    if (lookJoystick) lookJoystick->OnPointerUp(pointer);
}

void ItemEventTrigger::OnDisable() {
    // A trigger disabled in the middle of a press gets no release of its own to pass on, so an
    // empty pointer stands in and the look stick returns to rest.
    if (held_ && lookJoystick) lookJoystick->OnPointerUp({});
    held_ = false;
}

}  // namespace railhead
