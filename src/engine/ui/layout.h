#pragma once

#include "engine/ui/geometry.h"

namespace railhead::ui {

/// Where a widget hangs in its parent, from (0, 0) at the bottom left to (1, 1). Along an axis on which `min`
/// and `max` differ it stretches between them.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// The point of the widget itself that is placed, and about which it scales and turns.
    Vec2 pivot{0.5f};

    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }
    /// The same anchor, holding the widget by its middle.
    constexpr Anchor Centred() const { return {min, max, {0.5f, 0.5f}}; }
};

inline constexpr Anchor kTopLeft = Anchor::At(0, 1);
inline constexpr Anchor kTop = Anchor::At(0.5f, 1);
inline constexpr Anchor kTopRight = Anchor::At(1, 1);
inline constexpr Anchor kMiddleLeft = Anchor::At(0, 0.5f);
inline constexpr Anchor kCentre = Anchor::At(0.5f, 0.5f);
inline constexpr Anchor kMiddleRight = Anchor::At(1, 0.5f);
inline constexpr Anchor kBottomLeft = Anchor::At(0, 0);
inline constexpr Anchor kBottom = Anchor::At(0.5f, 0);
inline constexpr Anchor kBottomRight = Anchor::At(1, 0);
inline constexpr Anchor kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor kAlongTop{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchor kAlongBottom{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr Anchor kAlongLeft{{0, 0}, {0, 1}, {0, 0.5f}};
inline constexpr Anchor kAlongRight{{1, 0}, {1, 1}, {1, 0.5f}};

/// As a width or height: whatever the content needs.
inline constexpr float kFit = -1;

/// A widget's place and size in canvas units. A parent with a `Flow` ignores `anchor` and `margin`.
struct Box {
    Anchor anchor;
    /// From the anchor, or from its place in the flow, to the pivot; y is up.
    Vec2 position{};
    Vec2 size{kFit, kFit};
    /// Kept free inside the anchors.
    Edges margin;
    /// Its share of the length that is left over in a row or column.
    float grow = 0;
    /// Placed by its anchor although the parent has a flow.
    bool floating = false;
};

/// Start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// How much of the spare room lies before something with this alignment.
constexpr float Lead(Align align, float spare) {
    if (align == Align::Start) return 0;
    return align == Align::End ? spare : spare / 2;
}

/// How a widget lines up its visible children. Where room is short, those sized `kFit` give way.
struct Flow {
    enum class Kind { None, Row, Column, Grid };

    float gap = 0;
    Edges padding;
    /// Where the children gather when they leave room over.
    Align along = Align::Start;
    /// Stretch applies to children sized `kFit` on that axis, and centres the others.
    Align across = Align::Stretch;
    /// The size of a grid's cells. As many columns are made as fit.
    Vec2 cell{100, 100};
    Kind kind = Kind::None;
};

}  // namespace railhead::ui
