/*
 * Gathers pushed events in a queue and, at the start of a frame, replays them in order into the
 * key, mouse and axis state. Queries read that state and the frame's event list.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace railhead {

void Input::BeginFrame() {
    events_.clear();
    // The emptied list becomes the new queue, so later pushes wait for the next frame.
    std::swap(events_, queued_);
    axisMotion_ = {};
    for (const InputEvent& event : events_) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->key < Key::Count) {
            held_[static_cast<std::size_t>(key->key)] = key->down;
            usingKeyboard_ |= key->down;
        } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            const bool isMouse = pointer->finger == kMouseFinger;
            const bool isDown = pointer->kind == PointerEvent::Kind::Down;
            if (isDown) usingKeyboard_ = isMouse;
            TrackAxes(*pointer);
            if (!isMouse) continue;
            mousePosition_ = pointer->position;
            // A move keeps the button as it was; `Up` and `Cancel` both release it.
            if (pointer->kind != PointerEvent::Kind::Move) mouseDown_ = isDown;
        }
    }
}

void Input::TrackAxes(const PointerEvent& pointer) {
    // The first finger stands for the mouse, as on a phone.
    if (pointer.finger != kMouseFinger && pointer.finger != 0) return;
    // A press sets a new origin: lifting at x 100 and touching at 600 adds no motion.
    if (pointer.kind == PointerEvent::Kind::Down || !axisPointer_) {
        axisPointer_ = pointer.position;
        return;
    }
    axisMotion_ += pointer.position - *axisPointer_;
    axisPointer_ = pointer.position;
}

float Input::GetAxis(std::string_view name) const {
    constexpr float kReferenceHeight = 1080;
    // On a screen 540 high, 10 pixels count as 20 units.
    const float scale = screenSize.y > 0 ? kReferenceHeight / screenSize.y : 1;
    if (name == kMouseX) return axisMotion_.x * scale;
    if (name == kMouseY) return axisMotion_.y * scale;
    return 0;
}

// Reads events, not `held_`, so a tap within one frame shows both press and release.
bool Input::Happened(Key key, bool down) const {
    return std::ranges::any_of(events_, [&](const InputEvent& event) {
        const auto* change = std::get_if<KeyEvent>(&event);
        return change && change->key == key && change->down == down && !change->repeat;
    });
}

}  // namespace railhead
