/*
 * Provides the menu's page frame and the columns that divide its body. A page starts hidden, and
 * whoever adds it wires its close button, since nothing here hides it again.
 */
#include "content/frontend/menu/page.h"

namespace railhead {

using namespace kit;

Page AddPage(Widget& parent, std::string name, const Words& title, const PageLook& look) {
    constexpr Anchor kDownTheMiddle{{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
    Modal& root = AddModal(parent, std::move(name));
    root.SetVisible(false);
    if (!look.coversBar) root.box.margin.top = kMenuBarHeight;

    const Box box{.anchor = kDownTheMiddle, .size = {look.width, kFit}, .margin = {0, 24}};
    const TitledPanel frame = AddTitledPanel(root, "Frame", title, look.icon, box);
    frame.panel.motion = kRiseIn;
    Widget& tools = AddRow(frame.header);
    // Takes the close button's place in the header and so moves that button behind the tools.
    tools.GetObject().SetSiblingIndex(frame.close.GetObject().SiblingIndex());
    root.dismissed.Subscribe(frame.close, &Button::Click);
    return {root, tools, AddColumn(frame.panel, {.grow = 1}), frame.title, frame.close};
}

Widget& AddSections(Widget& body) {
    Widget& row = AddRow(body, {.grow = 1}, kScreenMargin);
    row.flow.across = Align::Stretch;
    return row;
}

Widget& AddSection(Widget& row, const Words& heading) {
    // Zero width with equal growth gives sections side by side the same share, whatever they
    // contain.
    Widget& column = AddColumn(row, {.size = {0, kFit}, .grow = 1}, 8);
    AddLabel(column, heading, kSection, {.size = {kFit, 40}});
    return column;
}

}  // namespace railhead
