#pragma once

#include <map>
#include <optional>

#include "engine/ui/pointer.h"

namespace railhead::ui {

class Interface;

/// Follows each finger from press to release and tells the handlers concerned.
class PointerRouter {
public:
    explicit PointerRouter(Interface& interface) : interface_(interface) {}

    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    /// Finds what is under the mouse now, which may change without the mouse moving.
    void RefreshHover();
    /// Forgets objects that were hidden, so that a finger does not count again when they come back.
    void ForgetHidden();
    bool IsOnWidget(int finger) const;

private:
    struct Touch {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Object> draggable;
        float dragThreshold = 0;
        bool onWidget = false;
    };

    void Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 position);
    void Release(int finger, bool cancelled);
    template <class Handler>
    Ref<Object> HandlerAt(Vec2 position, int finger) const;

    Interface& interface_;
    std::map<int, Touch> touches_;
    std::optional<Vec2> mouse_;
    Ref<Object> hovered_;
};

}  // namespace railhead::ui
