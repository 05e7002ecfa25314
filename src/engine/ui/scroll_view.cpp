/*
 * Scrolls by rewriting the content's box: PrepareChildren measures the content, derives range_ and
 * turns offset_ into that box and the thumb's anchors. Drags, jumps and glides all end in MoveTo,
 * which brings the layout up to date and then clamps to the range. Dragging also gathers speed_,
 * which Glide uses up frame by frame after the release.
 */
#include "engine/ui/scroll_view.h"

#include <limits>

#include "engine/core/runtime.h"

namespace railhead::ui {
namespace {

constexpr std::string_view kGlide = "Glide";
/// A glide loses this much of its speed per second, continuously.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 30;
constexpr float kFastestGlide = 6000;
/// A finger that rested for longer before it was lifted flings nothing.
constexpr double kLongestRest = 0.08;
constexpr float kShortestThumb = 0.1f;

}  // namespace

ScrollView::ScrollView() {
    catches = Catches::Everything;
    clips = true;
}

float ScrollView::Offset() {
    Size();
    PrepareChildren();
    return offset_;
}

void ScrollView::ScrollTo(float offset) {
    StopRoutine(kGlide);
    MoveTo(offset);
}

void ScrollView::ScrollToEnd() {
    ScrollTo(std::numeric_limits<float>::max());
}

void ScrollView::MoveTo(float offset) {
    Offset();
    offset_ = std::clamp(offset, 0.0f, range_);
}

// Both distances are positive when that side is hidden. The forward scroll is capped at -before,
// so a widget longer than the view stops with its start at the view's edge: in a view 100 high,
// one from -150 to 50 has 150 hidden but moves by 50.
void ScrollView::Reveal(Widget& widget) {
    const Rect rect = ToScreen().Inverse().Bounds(widget.ScreenRect());
    const Vec2 size = Size();
    const float before = horizontal ? -rect.min.x : rect.max.y - size.y;
    const float beyond = horizontal ? rect.max.x - size.x : -rect.min.y;
    ScrollTo(Offset() + (before > 0 ? -before : std::clamp(beyond, 0.0f, -before)));
}

void ScrollView::ScrollToStartOf(Widget& widget) {
    const Rect rect = ToScreen().Inverse().Bounds(widget.ScreenRect());
    ScrollTo(Offset() + (horizontal ? rect.min.x : Size().y - rect.max.y));
}

void ScrollView::OnBeginDrag(const Pointer& /*pointer*/) {
    // Zero speed also ends a glide in progress, because its loop finds nothing above
    // kSlowestGlide.
    speed_ = 0;
    draggedAt_ = Now() - DeltaTime();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 moved = ToScreen().Inverse().axes * pointer.delta;
    const float step = horizontal ? -moved.x : moved.y;
    ScrollTo(Offset() + step);
    // Several movements may arrive within one frame.
    if (Now() > draggedAt_) speed_ = 0;
    // Steps of one frame add up: 3 and 5 units within 0.01 s make 800 units per second.
    if (DeltaTime() > 0) speed_ = std::clamp(speed_ + step / DeltaTime(), -kFastestGlide, kFastestGlide);
    draggedAt_ = Now();
}

void ScrollView::OnEndDrag(const Pointer& /*pointer*/) {
    if (Now() - draggedAt_ <= kLongestRest) StartRoutine(kGlide, Glide());
}

// The exponential makes the decay independent of the frame rate: from 1000 units per second it
// takes about 0.9 s to fall below kSlowestGlide.
Routine ScrollView::Glide() {
    while (std::abs(speed_) > kSlowestGlide) {
        co_await NextFrame();
        MoveTo(offset_ + speed_ * DeltaTime());
        speed_ *= std::exp(-kFriction * DeltaTime());
    }
}

float ScrollView::ContentWidth() {
    return content ? WantedWidth(*content) : 0;
}

float ScrollView::ContentHeight(float width) {
    return content ? WantedHeight(*content, width) : 0;
}

void ScrollView::PrepareChildren() {
    if (!content) return;
    const Vec2 size = PlacedSize();
    content->box.size = {kFit, kFit};
    const float length = horizontal ? ContentWidth() : ContentHeight(size.x);
    // Compared with the old range, before the next line replaces it: at 300 of 300, content that
    // grows by 50 moves the offset to 350.
    const bool atEnd = followsEnd && offset_ >= range_;
    range_ = std::max(0.0f, length - (horizontal ? size.x : size.y));
    offset_ = atEnd ? range_ : std::min(offset_, range_);
    content->box = horizontal ? Box{.anchor = kAlongLeft, .position = {-offset_, 0}, .size = {length, kFit}}
                              : Box{.anchor = kAlongTop, .position = {0, offset_}, .size = {kFit, length}};
    if (!thumb) return;

    thumb->opacity = range_ >= 1 ? 1 : 0;
    if (range_ < 1) return;
    // Content of 400 in a view of 100 has a range of 300, so the thumb covers 0.25 of the edge,
    // and at offset 150 it starts at 0.375.
    const float shown = std::max(kShortestThumb, 1 - range_ / length);
    const float start = (1 - shown) * offset_ / range_;
    thumb->box.anchor = horizontal ? Anchor{{start, 0}, {start + shown, 0}, {0.5f, 0}}
                                   : Anchor{{1, 1 - start - shown}, {1, 1 - start}, {1, 0.5f}};
}

}  // namespace railhead::ui
