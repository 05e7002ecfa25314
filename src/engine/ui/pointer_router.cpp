/*
 * Turns raw pointer events into calls on handlers. A press looks up the widget under the finger
 * and records the nearest press and drag handlers above it; later moves and the release go to
 * those, wherever the finger is. Hover is worked out apart from this, from the last mouse
 * position. `ForgetHidden` drops objects that are no longer active, and `Tell` skips the empty
 * references that remain.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace railhead::ui {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 16;
constexpr float kWheelStep = 104;

template <class Handler>
bool Handles(const Object& object) {
    // A disabled behaviour does not count, so the event passes on to a parent.
    return std::ranges::any_of(object.Behaviours(), [](const auto& behaviour) {
        return behaviour->IsEnabled() && dynamic_cast<Handler*>(behaviour.get());
    });
}

template <class Handler>
Ref<Object> NearestHandler(const Widget* widget) {
    Object* object = widget ? &widget->GetObject() : nullptr;
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<Object>& object, void (Handler::*callback)(Parameter), const Argument& argument) {
    if (!object) return;
    object->Notify<Handler>("a pointer event", [&](Handler& handler) {
        // Asked for each handler, as an object can have several and an earlier callback may have
        // disabled this one. The cast requires that a handler is also a `Behaviour`.
        if (dynamic_cast<Behaviour&>(handler).IsEnabled()) (handler.*callback)(argument);
    });
}

void ForgetIfHidden(Ref<Object>& object) {
    if (object && !object->IsActive()) object = nullptr;
}

}  // namespace

template <class Handler>
Ref<Object> PointerRouter::HandlerAt(Vec2 position, int finger) const {
    return NearestHandler<Handler>(interface_.WidgetAt(position, finger));
}

void PointerRouter::Handle(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // An event from any other finger forgets the mouse, so the next `RefreshHover` ends the hover.
    mouse_ = event.finger == kMouseFinger ? std::optional(event.position) : std::nullopt;
    if (event.kind == Kind::Down) return Press(event);

    const auto touch = touches_.find(event.finger);
    // Movement without a press stops here and can only affect hover.
    if (touch == touches_.end()) return;
    // An `Up` moves the finger first, so a drag ends and drops at the final position. A `Cancel`
    // keeps the last known one.
    if (event.kind != Kind::Cancel) Move(touch->second, event.position);
    if (event.kind != Kind::Move) Release(event.finger, event.kind == Kind::Cancel);
}

void PointerRouter::Handle(const WheelEvent& event) {
    const Widget* widget = interface_.WidgetAt(event.position, kMouseFinger);
    if (!widget) return;
    if (const Ref<ScrollView> view = widget->GetObject().GetInParents<ScrollView>()) {
        // Both axes drive the one offset: a scroll of -1 in y adds 104 to it.
        view->ScrollTo(view->Offset() + (event.scroll.x - event.scroll.y) * kWheelStep);
    }
}

void PointerRouter::RefreshHover() {
    const Ref<Object> under = mouse_ ? HandlerAt<HoverHandler>(*mouse_, kMouseFinger) : nullptr;
    if (under == hovered_) return;
    // `hovered_` is already up to date when the callbacks run, and the old object hears first.
    Tell(std::exchange(hovered_, under), &HoverHandler::OnHover, false);
    Tell(under, &HoverHandler::OnHover, true);
}

void PointerRouter::ForgetHidden() {
    ForgetIfHidden(hovered_);
    for (auto& [finger, touch] : touches_) {
        ForgetIfHidden(touch.pressed);
        ForgetIfHidden(touch.draggable);
    }
}

bool PointerRouter::IsOnWidget(int finger) const {
    const auto touch = touches_.find(finger);
    return touch != touches_.end() && touch->second.onWidget;
}

void PointerRouter::Press(const PointerEvent& event) {
    // A second `Down` without a release ends the earlier touch as cancelled, so its handler still
    // gets `OnPointerUp` but no click.
    if (touches_.contains(event.finger)) Release(event.finger, true);
    Widget* widget = interface_.WidgetAt(event.position, event.finger);
    Touch& touch = touches_[event.finger];
    touch = {.pointer = {event.finger, event.position, event.position},
             .pressed = NearestHandler<PressHandler>(widget),
             .draggable = NearestHandler<DragHandler>(widget),
             .onWidget = widget != nullptr};
    // `widget` cannot be null here: without one both handlers are empty and therefore equal. At a
    // scale factor of 2 the finger has to travel 32 pixels.
    if (touch.draggable != touch.pressed)
        touch.dragThreshold = kDragThreshold * widget->FindCanvas()->ScaleFactor();

    const Ref<Control> control = touch.pressed ? touch.pressed->Get<Control>() : nullptr;
    // Comes before `OnPointerDown`, so that a selection made by the handler is not undone.
    if (!control) interface_.Select(nullptr);
    Tell(touch.pressed, &PressHandler::OnPointerDown, touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    // An event without movement neither starts a drag nor sends `OnDrag`.
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!touch.draggable) return;

    if (!pointer.dragged) {
        if (glm::distance(position, pointer.pressPosition) < touch.dragThreshold) return;
        // Set before any callback, so that each handler sees what is being dragged.
        pointer.dragged = touch.draggable;
        if (touch.pressed != touch.draggable) {
            // A parent takes the finger over, as when a list is dragged by a button in it.
            // Emptying `pressed` also rules out a click at the release.
            Tell(std::exchange(touch.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
        }
        Tell(touch.draggable, &DragHandler::OnBeginDrag, pointer);
    }
    // The movement that starts the drag is reported here too, but `delta` covers only the latest
    // event, not the whole way from the press.
    Tell(touch.draggable, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(int finger, bool cancelled) {
    // The touch leaves the map before any callback, so `IsOnWidget` already says no. The finger
    // must be in the map; both callers make sure of it.
    const Touch touch = std::move(touches_.extract(finger).mapped());
    const Pointer& pointer = touch.pointer;
    // Whatever is dragged along stays under the finger, so there a release is a click only near the press.
    const bool travelled =
        pointer.dragged && glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold;
    // Decided before `OnPointerUp`, whose handler may hide or move what is under the finger.
    const bool clicks = !cancelled && !travelled && touch.pressed &&
                        HandlerAt<PressHandler>(pointer.position, finger) == touch.pressed;

    Tell(touch.pressed, &PressHandler::OnPointerUp, pointer);
    if (clicks) Tell(touch.pressed, &PressHandler::OnClick, pointer);
    // A draggable that was hidden on the way is forgotten by now, so nothing is dropped.
    if (!pointer.dragged || !touch.draggable) return;
    if (!cancelled) Tell(HandlerAt<DropHandler>(pointer.position, finger), &DropHandler::OnDrop, pointer);
    Tell(touch.draggable, &DragHandler::OnEndDrag, pointer);
}

}  // namespace railhead::ui
