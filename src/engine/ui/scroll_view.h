#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace railhead::ui {

/// A window onto a longer child, moved by dragging, flinging and the wheel.
class ScrollView : public Widget, public DragHandler {
public:
    /// The child that moves. It is as long as its flow needs.
    Ref<Widget> content;
    /// A child that is stretched along the edge to show which part is in view.
    Ref<Widget> thumb;
    bool horizontal = false;
    /// While it is scrolled to the end it stays there as the content grows, as a chat log does.
    bool followsEnd = false;

    ScrollView();

    /// Units from the start of the content.
    float Offset();
    /// Clamps.
    void ScrollTo(float offset);
    void ScrollToEnd();
    /// Scrolls as little as it takes to bring a descendant into view.
    void Reveal(Widget& widget);
    /// Scrolls so that a descendant starts where the view starts, as far as the content goes.
    void ScrollToStartOf(Widget& widget);

private:
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void PrepareChildren() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void MoveTo(float offset);
    Routine Glide();

    float offset_ = 0;
    float range_ = 0;
    float speed_ = 0;
    double draggedAt_ = 0;
};

}  // namespace railhead::ui
