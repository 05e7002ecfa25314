#pragma once

// The larger assemblies. Each returns its parts, for a screen to fill and wire.

#include <string>

#include "content/kit/buttons.h"
#include "engine/ui/modal.h"
#include "engine/ui/scroll_view.h"

namespace railhead::kit {

struct TitledPanel {
    /// A column: add the content to it.
    Image& panel;
    /// The row that holds the title.
    Widget& header;
    Text& title;
    /// Named "Close". It does nothing until it is wired.
    Button& close;
};

TitledPanel AddTitledPanel(Widget& parent, std::string name, const Words& title, std::string_view icon,
                           const Box& box);

/// Dims and blocks all that is under it. It is costly without a GPU: show only one at a time.
Modal& AddModal(Widget& parent, std::string name);

struct Dialog {
    /// Show and hide this.
    Modal& modal;
    Image& panel;
    Text& title;
    Text& body;
    /// A row at the bottom; give its buttons `.grow = 1`.
    Widget& buttons;
};

/// Starts hidden.
Dialog AddDialog(Widget& parent, std::string name, const Words& title, const Words& body, float width = 880);

struct Toast {
    /// Show and hide this, and tint it.
    Image& bar;
    Text& text;
};

/// A coloured line that drops in at the top of the screen. Starts hidden.
Toast AddToast(Widget& parent, std::string name);

struct ListLook {
    /// By default it takes the rest of a column.
    Box box{.anchor = kFill, .grow = 1};
    /// Shown, under the icon, while there are no visible items.
    Words whenEmpty;
    std::string_view emptyIcon = "search";
    /// A size makes it a grid.
    Vec2 cell{};
    float gap = 8;
    bool horizontal = false;
};

struct List {
    ScrollView& view;
    /// Add the rows or tiles to this.
    Widget& items;
};

List AddList(Widget& parent, std::string name, const ListLook& look = {});
/// An icon and a line in the middle of `parent`, where there is nothing else to show.
Widget& AddEmptyState(Widget& parent, std::string_view icon, const Words& words);

}  // namespace railhead::kit
