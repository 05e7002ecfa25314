/*
 * Measures widgets by their content and places them by anchor or in a row, column or grid. `Width`
 * and `Height` go down through the flowing children; `PlaceChildren` sends each child to
 * `PlaceByAnchor` or to the parent's flow, and both ways end in writing `placed_`. Measuring and
 * placing share `RowWidths` and `WidthInColumn`, so a height is worked out from the width the item
 * will really get. A parent needs its own placed size first, because that is the room its children
 * divide.
 */
#include "engine/ui/flow_layout.h"

#include <algorithm>
#include <numeric>

namespace railhead::ui {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

float Gaps(const Flow& flow, std::size_t count) {
    // The count is unsigned, so subtracting from zero would wrap round to a huge number.
    return count > 1 ? flow.gap * static_cast<float>(count - 1) : 0;
}

float Sum(std::span<const float> lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

int Columns(const Flow& flow, float room) {
    constexpr float kRounding = 0.01f;
    // n cells need only n - 1 gaps, so one gap is added to the room: cells of 100 with gaps of 10
    // in 320 give 330 / 110 = 3. The small extra keeps an exact fit from losing a column to
    // rounding, and a narrow room still gets one.
    return std::max(1, static_cast<int>((room + flow.gap + kRounding) / (flow.cell.x + flow.gap)));
}

/// Hands spare room to the items that grow, or takes what is missing from those that fit their content.
void Share(std::span<Widget* const> items, int axis, float room, std::vector<float>& lengths) {
    const float spare = room - Sum(lengths);
    // Spare room is split by `grow`; a shortage is split by length among the fitted items. With
    // room for 100, fitted items of 80 and 40 shrink to about 67 and 33. Items of a fixed size
    // give nothing up, so the lengths may still exceed the room.
    const auto weight = [&](std::size_t i) {
        if (spare >= 0) return items[i]->box.grow;
        return items[i]->box.size[axis] == kFit ? lengths[i] : 0;
    };
    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) total += weight(i);
    // Nothing can grow or shrink, and the division below would be by zero.
    if (total <= 0) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        lengths[i] = std::max(0.0f, lengths[i] + spare * weight(i) / total);
    }
}

}  // namespace

std::vector<Widget*> Layout::Flowing(const Widget& parent) {
    std::vector<Widget*> items = parent.ShownChildren();
    std::erase_if(items, [](const Widget* item) { return item->box.floating; });
    return items;
}

float Layout::Width(Widget& widget) {
    if (widget.box.size.x != kFit) return widget.box.size.x;
    const Flow& flow = widget.flow;
    if (flow.kind == Flow::Kind::None) return widget.ContentWidth();

    const std::vector<Widget*> items = Flowing(widget);
    float total = Gaps(flow, items.size());
    float widest = 0;
    for (Widget* item : items) {
        const float width = flow.kind == Flow::Kind::Grid ? flow.cell.x : Width(*item);
        total += width;
        widest = std::max(widest, width);
    }
    // A grid is measured as if all its cells stood in one row: five cells of 100 with gaps of 10
    // ask for 540 plus padding.
    return (flow.kind == Flow::Kind::Column ? widest : total) + flow.padding.Sum().x;
}

float Layout::Height(Widget& widget, float width) {
    if (widget.box.size.y != kFit) return widget.box.size.y;
    const Flow& flow = widget.flow;
    if (flow.kind == Flow::Kind::None) return widget.ContentHeight(width);

    const std::vector<Widget*> items = Flowing(widget);
    const float room = width - flow.padding.Sum().x;
    float height = 0;
    if (flow.kind == Flow::Kind::Row) {
        const std::vector<float> widths = RowWidths(flow, items, room);
        for (std::size_t i = 0; i < items.size(); ++i)
            height = std::max(height, Height(*items[i], widths[i]));
    } else if (flow.kind == Flow::Kind::Column) {
        height = Gaps(flow, items.size());
        for (Widget* item : items) height += Height(*item, WidthInColumn(flow, *item, room));
    } else {
        const std::size_t columns = Columns(flow, room);
        // Rounds up, so seven items in three columns take three rows, and no items take none.
        const std::size_t rows = (items.size() + columns - 1) / columns;
        height = static_cast<float>(rows) * flow.cell.y + Gaps(flow, rows);
    }
    return height + flow.padding.Sum().y;
}

void Layout::PlaceByAnchor(Widget& widget, Vec2 parentSize) {
    const Box& box = widget.box;
    const Rect span = box.margin.Inside({box.anchor.min * parentSize, box.anchor.max * parentSize});
    const Vec2 room = parentSize - box.margin.Sum();
    Vec2 size = span.Size();
    // Where the anchors meet on an axis the widget brings its own size; where they differ it is
    // stretched between them, less the margins. The width comes first, as the height may depend on
    // it.
    if (box.anchor.min.x == box.anchor.max.x) {
        size.x = Width(widget);
        // Content may be wider than a parent that has no size, such as a bare point to hang things on.
        if (box.size.x == kFit && room.x > 0) size.x = std::min(size.x, room.x);
    }
    if (box.anchor.min.y == box.anchor.max.y) size.y = Height(widget, size.x);
    size = glm::max(size, 0.0f);

    // The pivot is the same fraction of the span and of the widget: at (1, 1) the widget's top
    // right corner lands on the span's, then moves by `position`.
    const Vec2 corner =
        glm::mix(span.min, span.max, box.anchor.pivot) + box.position - size * box.anchor.pivot;
    widget.placed_ = {corner, corner + size};
}

void Layout::PlaceChildren(const Widget& parent, std::vector<Widget*> children) {
    const Flow& flow = parent.flow;
    const auto anchored = [&](const Widget* child) {
        return flow.kind == Flow::Kind::None || child->box.floating;
    };
    for (Widget* child : children) {
        // Anchored children are measured against the whole parent, without the flow's padding, and
        // have to be placed before they are taken out of the list.
        if (anchored(child)) PlaceByAnchor(*child, parent.PlacedSize());
    }
    std::erase_if(children, anchored);

    const Rect area = flow.padding.Inside({{}, parent.PlacedSize()});
    if (flow.kind == Flow::Kind::Row) PlaceRow(flow, children, area);
    if (flow.kind == Flow::Kind::Column) PlaceColumn(flow, children, area);
    if (flow.kind == Flow::Kind::Grid) PlaceGrid(flow, children, area);
}

std::vector<float> Layout::RowWidths(const Flow& flow, std::span<Widget* const> items, float room) {
    std::vector<float> widths;
    // A growing item starts at zero, so its share is its whole width: with 300 to spare, `grow`
    // values of 1 and 2 give 100 and 200. When the others fill the room it stays at zero.
    for (Widget* item : items) widths.push_back(item->box.grow > 0 ? 0 : Width(*item));
    Share(items, kX, room - Gaps(flow, items.size()), widths);
    return widths;
}

float Layout::WidthInColumn(const Flow& flow, Widget& item, float room) {
    if (item.box.size.x != kFit) return item.box.size.x;
    // Only a fitted width is limited to the room; a fixed one, returned above, may stick out.
    return flow.across == Align::Stretch ? room : std::min(room, Width(item));
}

void Layout::PlaceRow(const Flow& flow, std::span<Widget* const> items, const Rect& area) {
    const Vec2 room = area.Size();
    const std::vector<float> widths = RowWidths(flow, items, room.x);
    float x = area.min.x + Lead(flow.along, room.x - Sum(widths) - Gaps(flow, items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        float height = items[i]->box.size.y;
        if (height == kFit) {
            height = flow.across == Align::Stretch ? room.y : std::min(room.y, Height(*items[i], widths[i]));
        }
        Put(*items[i], {x, area.max.y - Lead(flow.across, room.y - height)}, {widths[i], height});
        x += widths[i] + flow.gap;
    }
}

void Layout::PlaceColumn(const Flow& flow, std::span<Widget* const> items, const Rect& area) {
    const Vec2 room = area.Size();
    std::vector<float> heights;
    for (Widget* item : items) {
        heights.push_back(item->box.grow > 0 ? 0 : Height(*item, WidthInColumn(flow, *item, room.x)));
    }
    Share(items, kY, room.y - Gaps(flow, items.size()), heights);
    // With y up, a column starts from the upper edge of the area and works downward.
    float y = area.max.y - Lead(flow.along, room.y - Sum(heights) - Gaps(flow, items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float width = WidthInColumn(flow, *items[i], room.x);
        Put(*items[i], {area.min.x + Lead(flow.across, room.x - width), y}, {width, heights[i]});
        y -= heights[i] + flow.gap;
    }
}

void Layout::PlaceGrid(const Flow& flow, std::span<Widget* const> items, const Rect& area) {
    const std::size_t columns = Columns(flow, area.Size().x);
    const Vec2 step = flow.cell + flow.gap;
    // The last column has no gap after it: three steps of 110 less 10 use 320.
    const float used = static_cast<float>(columns) * step.x - flow.gap;
    const Vec2 first(area.min.x + Lead(flow.along, area.Size().x - used), area.max.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Fills row by row from the top: in three columns, index 4 lands in column 1 of row 1.
        Put(*items[i], first + Vec2(i % columns, i / columns) * Vec2(step.x, -step.y), flow.cell);
    }
}

void Layout::Put(Widget& item, Vec2 topLeft, Vec2 size) {
    size = glm::max(size, 0.0f);
    // Turns the top left into the lower left corner that `placed_` starts from. `position` shifts
    // this item alone, since the callers step on without it.
    const Vec2 corner = topLeft - Vec2(0, size.y) + item.box.position;
    item.placed_ = {corner, corner + size};
}

}  // namespace railhead::ui
