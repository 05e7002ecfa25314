#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_router.h"

namespace railhead {
class Runtime;
}

namespace railhead::ui {

class Atlas;
class Button;
class Canvas;
class TextField;
class Widget;

/// A runtime's canvases: routes input to their widgets and draws them. Reach it with `Use<ui::Interface>()`.
class Interface : public System {
public:
    explicit Interface(Runtime& runtime);
    ~Interface() override;

    void Run(Phase phase) override;
    /// Lays out and paints what is visible. `eye` is the camera's position. Good until the next call.
    const Drawing& Draw(Vec3 eye);

    /// The visible canvases, lowest first.
    std::vector<Canvas*> Canvases() const;
    /// The topmost widget that would catch this pointer.
    Widget* WidgetAt(Vec2 pixels, int finger = kMouseFinger) const;
    /// This finger is down, and went down on a widget.
    bool IsPressOnWidget(int finger = kMouseFinger) const { return pointers_.IsOnWidget(finger); }
    /// A press on the middle of `widget` would reach it: it is visible, in view and not covered.
    bool CanReach(Widget& widget, int finger = kMouseFinger) const;

    /// The object of the control that was pressed last; a press on anything else clears it.
    Ref<Object> Selected() const { return selected_; }
    /// Ends the editing of any other text field.
    void Select(Widget* widget);
    /// Ends the editing of a text field that is not within `object`.
    void KeepTypingWithin(const Object& object);

    /// This frame's keys were meant for a text field or an open list: the game should leave them alone.
    bool HasKeyboard() const { return editing_ || tookKeys_; }

private:
    friend class Canvas;
    friend class TextField;

    void Handle(const PointerEvent& event) { pointers_.Handle(event); }
    void Handle(const WheelEvent& event) { pointers_.Handle(event); }
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void PressShortcut(Key key);
    void ReleaseShortcut(Key key);
    void EditNextField();
    void TellDeviceOfTyping();
    void Paint(Vec3 eye);

    Runtime& runtime_;
    std::vector<Canvas*> canvases_;
    PointerRouter pointers_{*this};
    Ref<Object> selected_;
    Ref<TextField> editing_;
    std::map<Key, Ref<Button>> heldShortcuts_;
    bool shift_ = false;
    bool control_ = false;
    bool tookKeys_ = false;
    std::unique_ptr<Atlas> atlas_;
    Drawing drawing_;
};

}  // namespace railhead::ui
