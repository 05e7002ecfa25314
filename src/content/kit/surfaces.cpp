/*
 * Makes canvases, the invisible groups that arrange widgets, and the backings that content lies
 * on. Rows, columns and grids differ only in the flow handed to one shared helper. Backings are
 * images dressed by the StyleAs functions, which can also be applied to an image made elsewhere.
 * The surfaces that hold content arrive with a flow already set, so a caller adds children
 * directly and overrides single fields afterwards.
 */
#include "content/kit/surfaces.h"

namespace railhead::kit {
namespace {

// These belong to the pictures made by tools/art/icons/surfaces.py.
constexpr float kPanelCorner = 48;
// How far the panel's picture is drawn beyond its box, which leaves layout to reckon with the box
// alone.
constexpr float kPanelShadow = 16;

constexpr Edges kCardPadding{24, 8};

Widget& AddFlowing(Widget& parent, std::string name, const Box& box, const Flow& flow) {
    Widget& group = parent.Add(std::move(name), box);
    group.flow = flow;
    return group;
}

}  // namespace

Canvas& AddScreen(Object& root, int order) {
    return root.Add<Canvas>([&](Canvas& canvas) { canvas.order = order; });
}

Canvas& AddWorldCanvas(Object& root, Vec2 size) {
    return root.Add<Canvas>([&](Canvas& canvas) {
        canvas.space = Canvas::Space::World;
        canvas.referenceSize = size;
    });
}

Widget& AddGroup(Widget& parent, std::string name, const Box& box) {
    return parent.Add(std::move(name), box);
}

Widget& AddRow(Widget& parent, const Box& box, float gap, Align along) {
    return AddFlowing(parent, "Row", box, RowFlow(gap, {}, along));
}

Widget& AddColumn(Widget& parent, const Box& box, float gap, Align along) {
    return AddFlowing(parent, "Column", box, ColumnFlow(gap, {}, along));
}

Widget& AddGrid(Widget& parent, Vec2 cell, const Box& box, float gap) {
    return AddFlowing(parent, "Grid", box, {.gap = gap, .cell = cell, .kind = Flow::Kind::Grid});
}

Widget& AddSpacer(Widget& parent) {
    // With a grow of 1, two spacers in one row share the spare room equally, which centres
    // whatever stands between them.
    return parent.Add("Spacer", {.grow = 1});
}

Image& AddDivider(Widget& parent) {
    // Only the thickness is fixed. The length stays open, so a column stretches the line to its
    // own width.
    Image& line = parent.Add<Image>("Divider", {.size = {kFit, 3}});
    line.tint = kTimber.WithAlpha(0.55f);
    return line;
}

Image& AddPanel(Widget& parent, std::string name, const Box& box) {
    Image& panel = parent.Add<Image>(std::move(name), box);
    panel.picture = "ui/panel";
    panel.corner = kPanelCorner;
    panel.outset = kPanelShadow;
    panel.shade = {0.8f, 0.78f, 0.78f, 1};
    panel.flow = ColumnFlow(kGap, kPadding);
    panel.motion = kPopIn;
    // Keeps a press on bare leather from reaching what lies under the panel.
    panel.catches = Catches::Everything;
    return panel;
}

Image& AddCard(Widget& parent, std::string name, const Box& box) {
    // Cards are a full touch target high, 88 units, unless `box` sets a height. The width stays
    // open for the column to decide.
    Image& card = parent.Add<Image>(std::move(name), OrSized(box, {kFit, kTouchSize}));
    StyleAsCard(card);
    return card;
}

Image& AddPlate(Widget& parent, std::string name, const Box& box) {
    Image& plate = AddRounded(parent, std::move(name), kSoot.WithAlpha(0.78f), box);
    // This replaces nothing from AddRounded, which leaves the flow unset. Unlike a card, a plate
    // gets no default height here.
    plate.flow = RowFlow(12, {20, 8}, Align::Centre);
    return plate;
}

Image& AddRounded(Widget& parent, std::string name, Colour colour, const Box& box, float radius) {
    Image& shape = parent.Add<Image>(std::move(name), box);
    StyleAsRounded(shape, colour, radius);
    return shape;
}

Image& AddFrame(Widget& parent, Colour colour) {
    Image& frame = parent.Add<Image>("Frame", {.anchor = kFill, .floating = true});
    frame.picture = "ui/frame";
    frame.corner = kCorner;
    frame.tint = colour;
    return frame;
}

Image& AddGlow(Widget& parent, Colour colour, const Box& box) {
    Image& glow = parent.Add<Image>("Glow", box);
    glow.picture = "ui/glow";
    glow.tint = colour;
    return glow;
}

// Touches only picture, corner and tint. Shade and flow keep their earlier values, so restyling a
// card this way leaves it a shaded row.
void StyleAsRounded(Image& image, Colour colour, float radius) {
    image.picture = "ui/disc";
    image.corner = radius;
    image.tint = colour;
}

void StyleAsCard(Image& image) {
    StyleAsRounded(image, kSaddle);
    image.shade = {0.9f, 0.9f, 0.9f, 1};
    // Overwrites the whole flow, so give an image its own gap or padding after this call, not
    // before.
    image.flow = RowFlow(kGap, kCardPadding);
}

void StyleAsWell(Image& image) {
    image.picture = "ui/well";
    image.corner = kCorner;
    image.tint = Colour::Hex(0x63432C);
}

}  // namespace railhead::kit
