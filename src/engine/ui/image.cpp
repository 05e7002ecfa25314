/*
 * Paints an image as one quad, as nine slices or as a clock's sweep. `Image::Paint` settles the
 * colour and the area, then chooses among them. A partial fill narrows the sliced area but cuts
 * the finished quad, so a plain picture is uncovered rather than squeezed.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/ui/paint/painter.h"

namespace railhead::ui {
namespace {

Rect FilledPart(Rect rect, Fill fill, float amount) {
    // The side in the name is the one that stays: `FromLeft` at 0.25 keeps the left 50 of a width
    // of 200. `Clockwise` leaves the rectangle whole.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (fill == Fill::FromLeft) rect.max.x -= missing.x;
    if (fill == Fill::FromRight) rect.min.x += missing.x;
    if (fill == Fill::FromBottom) rect.max.y -= missing.y;
    if (fill == Fill::FromTop) rect.min.y += missing.y;
    return rect;
}

Rect Fitted(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    // A 200 by 100 picture in a 100 by 100 area is scaled by 0.5 and centred at 100 by 50.
    const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

/// Paints what a clock's hand passes in `amount` of a turn, as two convex halves.
void PaintSweep(Painter& painter, const Texture& texture, const Polygon& whole, Vec2 centre, float amount) {
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    // Square to the hand, toward what it has passed: after a quarter turn the hand points right
    // and this points up, which leaves the upper right quarter.
    const Vec2 behindHand(-std::cos(angle), std::sin(angle));
    Polygon right = whole;
    right.Cut(centre, {1, 0});
    // From half a turn on the right half is complete and the left half takes the rest. One polygon
    // would not be convex beyond that point.
    if (amount < 0.5f) right.Cut(centre, behindHand);
    painter.Draw(texture, right);
    if (amount <= 0.5f) return;
    Polygon left = whole;
    left.Cut(centre, {-1, 0});
    left.Cut(centre, behindHand);
    painter.Draw(texture, left);
}

void PaintSliced(Painter& painter, const Texture& texture, const Rect& area, float corner, const Wash& wash) {
    const Vec2 reach = glm::min(Vec2(corner), area.Size() / 2.0f);
    const Rect inner = painter.Snapped(Rect{area.min + reach, area.max - reach});
    const std::array<Vec2, 4> lines{area.min, inner.min, inner.max, area.max};
    const std::array<Vec2, 4> uv{texture.uv.min, texture.uv.Centre(), texture.uv.Centre(), texture.uv.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const bool middle = x == 1 && y == 1;
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // Cells between the corners vanish when the area is no larger than two corners.
            if (cell.IsEmpty() || (middle && texture.hollow)) continue;
            painter.Draw(texture,
                         Polygon::Quad(cell, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, wash));
        }
    }
}

}  // namespace

void Image::Paint(Painter& painter) {
    const Colour colour = ShownTint();
    Rect area = Rect{{}, PlacedSize()}.Grown(outset);
    // Written as a negated comparison so that a fill of NaN paints nothing either.
    if (colour.a <= 0 || !(fillAmount > 0) || area.IsEmpty()) return;

    const Picture* source = picture.empty() ? nullptr : &GetRuntime().GetAssets().Get<Picture>(picture);
    if (source && keepsAspect) area = Fitted(area, Vec2(source->width, source->height));
    area = painter.Snapped(area);
    // Spans the whole area, not the filled part, so the shading stays put as the fill changes.
    const Wash wash{colour, colour * shade, area.max.y, area.min.y};
    const float amount = Clamp01(fillAmount);
    const Rect filled = FilledPart(area, fill, amount);

    if (corner > 0 && fill != Fill::Clockwise) {
        // A bar keeps its rounded end as it empties.
        const float reach = std::min({corner, area.Size().x / 2, area.Size().y / 2});
        return PaintSliced(painter, painter.TextureOf(source, Vec2(2 * reach)), filled, reach, wash);
    }
    const Texture texture = painter.TextureOf(source, area.Size());
    Polygon quad = Polygon::Quad(area, texture.uv, wash);
    if (amount < 1 && fill == Fill::Clockwise)
        return PaintSweep(painter, texture, quad, area.Centre(), amount);
    if (amount < 1) quad.CutTo(filled);
    painter.Draw(texture, quad);
}

}  // namespace railhead::ui
