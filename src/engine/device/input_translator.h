#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/input.h"

union SDL_Event;

namespace railhead {

/// Turns the desktop's events into the engine's.
class InputTranslator {
public:
    /// The window's size in the desktop's units, and in pixels.
    void SetSizes(Vec2 units, Vec2 pixels);
    /// Nothing for an event that is no input of ours.
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    /// The screen and the finger on it.
    using Touch = std::pair<std::int64_t, std::int64_t>;

    /// From shares of the window, counted from its top left.
    Vec2 ToPixels(Vec2 share) const { return Vec2(share.x, 1 - share.y) * pixels_; }
    PointerEvent Mouse(PointerEvent::Kind kind, int x, int y);
    std::optional<InputEvent> Finger(PointerEvent::Kind kind, const SDL_Event& event);

    Vec2 units_{1};
    Vec2 pixels_{1};
    Vec2 mouse_{};
    /// By finger number; a new touch takes the lowest free one.
    std::vector<std::optional<Touch>> fingers_;
};

}  // namespace railhead
