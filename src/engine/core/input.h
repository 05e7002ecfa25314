#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace railhead {

// clang-format off
/// Keys by their place on a US keyboard.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Tab, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    Count
};
// clang-format on

/// The finger that stands for the mouse and its left button. Touches count from 0.
inline constexpr int kMouseFinger = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int finger = 0;
    /// Pixels from the bottom left. The mouse also moves while it is not down.
    Vec2 position{};
};

struct WheelEvent {
    Vec2 position{};
    /// Notches; y is positive away from the user.
    Vec2 scroll{};
};

struct KeyEvent {
    Key key = Key::Count;
    bool down = true;
    /// Sent again because the key is being held.
    bool repeat = false;
};

struct TextEvent {
    std::string text;
    /// An input method's unfinished text, which replaces the previous unfinished text.
    bool composing = false;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// What the person did. The window or a test pushes events; the next frame sees them.
class Input {
public:
    /// The axes of the pointer: how far the mouse, or the first finger on a touch screen, moved this frame,
    /// in units of a screen 1080 high. Right and up are positive.
    static constexpr char kMouseX[] = "Mouse X";
    static constexpr char kMouseY[] = "Mouse Y";

    /// In pixels.
    Vec2 screenSize{1280, 720};

    void Push(InputEvent event) { queued_.push_back(std::move(event)); }

    /// This frame's events, in order.
    std::span<const InputEvent> Events() const { return events_; }
    bool IsHeld(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return Happened(key, true); }
    bool WasReleased(Key key) const { return Happened(key, false); }
    Vec2 MousePosition() const { return mousePosition_; }
    bool IsMouseDown() const { return mouseDown_; }
    /// The latest press was a key or the mouse, not a finger.
    bool IsUsingKeyboard() const { return usingKeyboard_; }
    /// 0 for a name that is no axis.
    float GetAxis(std::string_view name) const;

private:
    friend class Runtime;

    void BeginFrame();
    void TrackAxes(const PointerEvent& pointer);
    bool Happened(Key key, bool down) const;

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    std::bitset<static_cast<std::size_t>(Key::Count)> held_;
    Vec2 mousePosition_{};
    /// Where the pointer of the axes was at its latest event, and how far it has moved this frame, in pixels.
    std::optional<Vec2> axisPointer_;
    Vec2 axisMotion_{};
    bool mouseDown_ = false;
    bool usingKeyboard_ = false;
};

}  // namespace railhead
