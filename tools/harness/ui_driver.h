#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/ui/widget.h"

namespace railhead::harness {

/// A widget is absent, hidden or covered; the message says which.
class UiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Works a runtime's interface as a person does, through pointer and key events alone.
///
/// A widget is named by its object's name, after any of its ancestors' if need be: "Friends/Close". Of
/// several that match, the visible one that lies on top is meant.
class UiDriver {
public:
    /// `step` runs one frame, of this runtime and of whatever else must keep up with it.
    UiDriver(Runtime& runtime, std::function<void()> step) : runtime_(runtime), step_(std::move(step)) {}

    bool IsVisible(std::string_view path) const { return Lookup(path) != nullptr; }
    /// Throws `UiError` unless there is such a visible widget of this type.
    template <class T = ui::Widget>
    T& Find(std::string_view path) const {
        if (T* widget = dynamic_cast<T*>(Lookup(path))) return *widget;
        ThrowMissing(path);
    }
    /// What the visible texts in a widget say, a line for each.
    std::string Read(std::string_view path) const;

    /// Scrolls it into view if it is in a list, and taps its middle. Throws `UiError` if that would miss it.
    void Press(std::string_view path) { Press(Find(path)); }
    void Press(ui::Widget& widget);
    /// Puts a finger on it and leaves it there. Returns where.
    Vec2 Hold(std::string_view path, int finger = 0);
    /// Drags from its middle by so many pixels, or to another widget's middle, and lets go without a fling.
    void Drag(std::string_view path, Vec2 pixels);
    void DragOnto(std::string_view path, std::string_view target);
    /// Turns the wheel over it; positive goes further down a list.
    void Scroll(std::string_view path, float notches);
    /// Opens a dropdown of the kit and picks an option.
    void Choose(std::string_view path, int option);
    /// Presses a text field and replaces its text.
    void Fill(std::string_view path, std::string_view text);

    // Each of these runs one frame. Positions are pixels from the bottom left.
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(Vec2 position, int finger = 0);
    void Type(std::string_view text);
    void PressKey(Key key, std::optional<Key> modifier = {});

private:
    ui::Widget* Lookup(std::string_view path) const;
    [[noreturn]] void ThrowMissing(std::string_view path) const;
    Vec2 Reach(ui::Widget& widget) const;
    void Send(InputEvent event);

    Runtime& runtime_;
    std::function<void()> step_;
};

}  // namespace railhead::harness
