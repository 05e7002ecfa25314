/*
 * Assembles whole windows from the kit's smaller pieces and returns references to the parts a
 * screen has to fill or wire. Dialogs and toasts are built in full and then wait hidden, so a
 * screen only switches them on and off. A list is a scroll view around an items group, joined by a
 * watcher that toggles a notice when the caller supplied words for it.
 */
#include "content/kit/windows.h"

#include <algorithm>

#include "content/kit/surfaces.h"

namespace railhead::kit {
namespace {

constexpr float kThumbWidth = 8;

/// Shows a notice while a list has no visible item.
class EmptyNotice : public Behaviour {
public:
    Ref<Widget> items;
    Ref<Widget> notice;

private:
    void LateUpdate() override {
        // Checked every frame, so rows may be added, removed or hidden without telling the list.
        // With no children at all none_of is true, and the notice shows.
        notice->SetVisible(std::ranges::none_of(items->GetObject().Children(), &Object::IsActiveSelf));
    }
};

Flow FlowOf(const ListLook& look) {
    // Twice the thumb's width, 16 units, is kept free along the edge where the thumb runs: the
    // bottom of a horizontal list, the right of a vertical one.
    constexpr float kThumbLane = 2 * kThumbWidth;
    // Decided before the cell is looked at, so a horizontal list stays a row even if a cell size
    // is given.
    if (look.horizontal) return RowFlow(look.gap, {0, 0, 0, kThumbLane});
    Flow flow = ColumnFlow(look.gap, {0, 0, kThumbLane, 0});
    if (look.cell.x > 0) {
        flow.kind = Flow::Kind::Grid;
        flow.cell = look.cell;
        flow.along = Align::Centre;
    }
    return flow;
}

}  // namespace

TitledPanel AddTitledPanel(Widget& parent, std::string name, const Words& title, std::string_view icon,
                           const Box& box) {
    Image& panel = AddPanel(parent, std::move(name), box);
    // Less than the panel's usual 40, because the header row is already 88 high around its title.
    panel.flow.padding.top = 24;
    Widget& header = AddRow(panel, {.size = {kFit, kTouchSize}});
    if (!icon.empty()) AddIcon(header, icon, 56, kBrass);
    // Growing to fill the row pushes the close button, added next, to the far end.
    Text& heading = AddLabel(header, title, kTitle, {.grow = 1});
    Button& close = AddIconButton(header, "Close", "close", Tone::Quiet);
    AddDivider(panel).box.position.y = 8;
    return {panel, header, heading, close};
}

Modal& AddModal(Widget& parent, std::string name) {
    Modal& modal = parent.Add<Modal>(std::move(name), {.anchor = kFill, .floating = true});
    modal.tint = Colour::Hex(0x0E0805, 0.7f);
    modal.motion = kFadeIn;
    return modal;
}

Dialog AddDialog(Widget& parent, std::string name, const Words& title, const Words& body, float width) {
    Modal& modal = AddModal(parent, std::move(name));
    modal.SetVisible(false);
    Image& panel = AddPanel(modal, "Panel", {.size = {width, kFit}});
    // Replaces the panel's own column flow with wider padding and a gap of 24.
    panel.flow = ColumnFlow(24, {56, 48});
    Text& heading = AddLabel(panel, title, Centred(Wrapped(kTitle)));
    AddDivider(panel);
    Text& text = AddLabel(panel, body, Centred(Sized(kParagraph, 34)));
    Widget& buttons = AddRow(panel, {}, 24, Align::Centre);
    // Adds to the column's gap, so the buttons stand 24 + 16 = 40 units below the body.
    buttons.flow.padding.top = kGap;
    return {modal, panel, heading, text, buttons};
}

Toast AddToast(Widget& parent, std::string name) {
    Image& bar = parent.Add<Image>(std::move(name), {.anchor = kTop, .margin = {320, 144}});
    bar.SetVisible(false);
    bar.picture = "ui/button";
    bar.corner = 24;
    bar.tint = kBrass;
    bar.flow = RowFlow(kGap, {48, 20, 48, 26}, Align::Centre);
    bar.motion = kDropIn;
    // The label starts without words; the screen writes them through the returned text. Sized
    // scales the outline as well, from 3 at size 30 to 3.4 at 34.
    return {bar, AddLabel(bar, {}, Centred(Wrapped(Sized(kHudText, 34))))};
}

List AddList(Widget& parent, std::string name, const ListLook& look) {
    ScrollView& view = parent.Add<ScrollView>(std::move(name), look.box);
    view.horizontal = look.horizontal;
    Widget& items = view.Add("Items");
    items.flow = FlowOf(look);
    view.content = items;
    view.thumb = AddRounded(view, "Thumb", kTimber, {.size = Vec2(kThumbWidth)});
    if (!look.whenEmpty.IsEmpty()) {
        // The notice is a child of the view, not of the items, so the watcher never counts it as a
        // row.
        Widget& notice = AddEmptyState(view, look.emptyIcon, look.whenEmpty);
        // The watcher sits on the view's object, not on the notice, so hiding the notice does not
        // switch off the check that must bring it back.
        view.GetObject().Add<EmptyNotice>([&](EmptyNotice& watcher) {
            watcher.items = items;
            watcher.notice = notice;
        });
    }
    return {view, items};
}

Widget& AddEmptyState(Widget& parent, std::string_view icon, const Words& words) {
    Widget& notice = AddGroup(parent, "Empty", {.anchor = kFill, .margin = kGap, .floating = true});
    notice.flow = ColumnFlow(kGap, {}, Align::Centre);
    AddIcon(notice, icon, 96, kTimber);
    AddLabel(notice, words, Centred(Tinted(kParagraph, kFaded)));
    return notice;
}

}  // namespace railhead::kit
