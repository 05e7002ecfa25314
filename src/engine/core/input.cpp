#include "engine/core/input.h"

#include <algorithm>

namespace railhead {

void Input::BeginFrame() {
    events_.clear();
    std::swap(events_, queued_);
    for (const InputEvent& event : events_) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->key < Key::Count) {
            held_[static_cast<std::size_t>(key->key)] = key->down;
            usingKeyboard_ |= key->down;
        } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            const bool isMouse = pointer->finger == kMouseFinger;
            const bool isDown = pointer->kind == PointerEvent::Kind::Down;
            if (isDown) usingKeyboard_ = isMouse;
            if (!isMouse) continue;
            mousePosition_ = pointer->position;
            if (pointer->kind != PointerEvent::Kind::Move) mouseDown_ = isDown;
        }
    }
}

bool Input::Happened(Key key, bool down) const {
    return std::ranges::any_of(events_, [&](const InputEvent& event) {
        const auto* change = std::get_if<KeyEvent>(&event);
        return change && change->key == key && change->down == down && !change->repeat;
    });
}

}  // namespace railhead
