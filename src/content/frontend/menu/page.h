#pragma once

#include "content/kit/kit.h"

namespace railhead {

inline constexpr float kMenuBarHeight = 104;

/// The frame of every full-screen panel of the menu.
struct Page {
    /// Show and hide this. It starts hidden, and covers what is under it.
    kit::Modal& root;
    /// A row for tabs and buttons, between the title and the close button.
    kit::Widget& tools;
    /// A column that takes the rest of the frame.
    kit::Widget& body;
    kit::Text& title;
    /// Named "Close". A click beside the frame presses it too.
    kit::Button& close;
};

struct PageLook {
    std::string_view icon;
    /// The default is the screen's, less its margins.
    float width = 1856;
    /// Otherwise the menu bar stays in view and in reach.
    bool coversBar = false;
};

Page AddPage(kit::Widget& parent, std::string name, const kit::Words& title, const PageLook& look);

/// A column under a small heading, which shares a row with others of its kind.
kit::Widget& AddSection(kit::Widget& row, const kit::Words& heading);
/// A row that fills a page's body, for sections to stand in side by side.
kit::Widget& AddSections(kit::Widget& body);

}  // namespace railhead
