/*
 * Declares the static functions that measure widgets and write their places, with the helpers for
 * each kind of flow.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace railhead::ui {

/// Measures widgets and places them in their parents. Widths are settled first; heights may depend on them.
class Layout {
public:
    static float Width(Widget& widget);
    // `width` is the whole width of the widget, padding included; a fixed height ignores it.
    static float Height(Widget& widget, float width);
    static void PlaceByAnchor(Widget& widget, Vec2 parentSize);
    // The list is a copy because anchored children are removed from it. `parent` must already be
    // placed.
    static void PlaceChildren(const Widget& parent, std::vector<Widget*> children);

private:
    static std::vector<Widget*> Flowing(const Widget& parent);
    static std::vector<float> RowWidths(const Flow& flow, std::span<Widget* const> items, float room);
    static float WidthInColumn(const Flow& flow, Widget& item, float room);
    static void PlaceRow(const Flow& flow, std::span<Widget* const> items, const Rect& area);
    static void PlaceColumn(const Flow& flow, std::span<Widget* const> items, const Rect& area);
    static void PlaceGrid(const Flow& flow, std::span<Widget* const> items, const Rect& area);
    // Negative sizes become zero.
    static void Put(Widget& item, Vec2 topLeft, Vec2 size);
};

}  // namespace railhead::ui
