#pragma once

// Screens, the invisible groups that arrange them, and the surfaces that things lie on.

#include <string>

#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace railhead::kit {

/// Makes `root` a canvas over the screen. A higher `order` lies on top.
Canvas& AddScreen(Object& root, int order = 0);
/// Makes `root` a canvas in the world, of this size in units that look as large as the screen's.
Canvas& AddWorldCanvas(Object& root, Vec2 size);

/// Holds things that are shown and hidden together, each by its own anchor.
Widget& AddGroup(Widget& parent, std::string name, const Box& box = {.anchor = kFill});
/// Side by side, centred in height.
Widget& AddRow(Widget& parent, const Box& box = {}, float gap = kGap, Align along = Align::Start);
/// One below the other, each as wide as the column.
Widget& AddColumn(Widget& parent, const Box& box = {}, float gap = kGap, Align along = Align::Start);
Widget& AddGrid(Widget& parent, Vec2 cell, const Box& box = {}, float gap = kGap);
/// Takes up the room that is left in a row or column.
Widget& AddSpacer(Widget& parent);
Image& AddDivider(Widget& parent);

/// The flows of rows and columns, for giving one to any other widget.
constexpr Flow RowFlow(float gap = kGap, Edges padding = {}, Align along = Align::Start) {
    return {.gap = gap, .padding = padding, .along = along, .across = Align::Centre, .kind = Flow::Kind::Row};
}
constexpr Flow ColumnFlow(float gap = kGap, Edges padding = {}, Align along = Align::Start) {
    return {.gap = gap, .padding = padding, .along = along, .kind = Flow::Kind::Column};
}

/// Riveted leather that eases in, stops pointers, and is a column.
Image& AddPanel(Widget& parent, std::string name, const Box& box = {});
/// A lighter strip on a panel, such as a row of a list. It is a row.
Image& AddCard(Widget& parent, std::string name, const Box& box = {});
/// A dark, translucent backing for things over the world. It is a row.
Image& AddPlate(Widget& parent, std::string name, const Box& box = {});
/// A flat shape of one colour. A large radius gives a pill or a disc.
Image& AddRounded(Widget& parent, std::string name, Colour colour, const Box& box, float radius = kCorner);
/// An outline round `parent`, to mark it as chosen.
Image& AddFrame(Widget& parent, Colour colour = kBrass);
/// A soft round light.
Image& AddGlow(Widget& parent, Colour colour, const Box& box);

/// Dresses any image as one of these.
void StyleAsRounded(Image& image, Colour colour, float radius = kCorner);
void StyleAsCard(Image& image);
void StyleAsWell(Image& image);

}  // namespace railhead::kit
