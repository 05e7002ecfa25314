/*
 * Turns SDL events into the engine's own input events, or into nothing where the engine has no use
 * for them. Mouse positions come in window units and finger positions as fractions of the window;
 * both become pixels, using the sizes last given to SetSizes. Two things are remembered between
 * events: the mouse position, and which finger holds which slot.
 */
#include "engine/device/input_translator.h"

#include <SDL_events.h>

#include <algorithm>

namespace railhead {
namespace {

using Kind = PointerEvent::Kind;

// Several codes may share one key: left and right Shift look the same to the receiver, and a
// phone's back button acts as Escape.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
};

std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Relies on Key listing its letters in a row, as SDL does: C lies 2 past A in both.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    for (const auto& [known, key] : kNamedKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

}  // namespace

void InputTranslator::SetSizes(Vec2 units, Vec2 pixels) {
    // At least 1, because Mouse divides by it and a window's size may be 0.
    units_ = glm::max(units, 1.0f);
    pixels_ = pixels;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x,
                         event.button.y);
        case SDL_MOUSEWHEEL:
            // The wheel event is given the position of the last mouse event.
            return WheelEvent{mouse_, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
            return Finger(Kind::Down, event);
        case SDL_FINGERMOTION:
            return Finger(Kind::Move, event);
        case SDL_FINGERUP:
            return Finger(Kind::Up, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
                return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
            }
            return std::nullopt;
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_TEXTEDITING:
            return TextEvent{event.edit.text, true};
        case SDL_TEXTEDITING_EXT: {
            TextEvent unfinished{event.editExt.text, true};
            // SDL leaves freeing this text to the receiver, so such an event may be translated
            // only once.
            SDL_free(event.editExt.text);
            return unfinished;
        }
        default:
            return std::nullopt;
    }
}

PointerEvent InputTranslator::Mouse(Kind kind, int x, int y) {
    // Aims at the middle of the unit: in a window 100 wide, x = 0 gives 0.005 and x = 99 gives
    // 0.995.
    mouse_ = ToPixels((Vec2(x, y) + 0.5f) / units_);
    return {kind, kMouseFinger, mouse_};
}

std::optional<InputEvent> InputTranslator::Finger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const std::optional<Touch> touch = Touch{finger.touchId, finger.fingerId};
    auto slot = std::ranges::find(fingers_, touch);
    // A finger without a slot can get one only by touching down; its moves and lifts are dropped.
    if (slot == fingers_.end()) {
        // A touchpad reports fingers too, but they are on no window.
        if (kind != Kind::Down || finger.windowID == 0) return std::nullopt;
        // The lowest free slot is used again: if finger 1 of 0, 1 and 2 lifts, the next to touch
        // becomes 1.
        slot = std::ranges::find(fingers_, std::optional<Touch>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    }
    *slot = kind == Kind::Up ? std::nullopt : touch;
    // Lifting empties the slot without erasing it, so the index still holds here and other fingers
    // keep their numbers.
    return PointerEvent{kind, static_cast<int>(slot - fingers_.begin()), ToPixels({finger.x, finger.y})};
}

}  // namespace railhead
