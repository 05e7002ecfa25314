/*
 * Makes textured quads and trims them with straight cuts, working out position, texture and colour
 * together at each new corner. Corners run anticlockwise and the shape stays convex, so a line
 * crosses its outline at most twice.
 */
#include "engine/ui/paint/polygon.h"

#include <algorithm>

namespace railhead::ui {
namespace {

Vec4 ColourAt(const Wash& wash, float y) {
    // Equal colours make the heights irrelevant, so a plain wash can leave them at their defaults.
    const Colour colour = wash.top == wash.bottom
                              ? wash.top
                              : Lerp(wash.bottom, wash.top, InverseLerp(wash.bottomY, wash.topY, y));
    return {colour.r, colour.g, colour.b, colour.a};
}

Polygon::Corner Between(const Polygon::Corner& from, const Polygon::Corner& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
            glm::mix(from.colour, to.colour, t)};
}

}  // namespace

Polygon Polygon::Quad(const Rect& area, const Rect& uv, const Wash& wash) {
    const Vec4 lower = ColourAt(wash, area.min.y);
    const Vec4 upper = ColourAt(wash, area.max.y);
    Polygon quad;
    quad.corners_[0] = {area.min, uv.min, lower};
    quad.corners_[1] = {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, lower};
    quad.corners_[2] = {area.max, uv.max, upper};
    quad.corners_[3] = {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, upper};
    quad.count_ = 4;
    return quad;
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    // Positive on the side that is kept. Only signs and ratios are used, so `inward` need not have
    // length 1.
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, inward); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept;
    // One round can add two corners, so the loop stops while both still fit.
    for (std::size_t i = 0; i < count_ && kept.count_ + 2 <= corners_.size(); ++i) {
        const Corner& from = corners_[i];
        const Corner& to = corners_[(i + 1) % count_];
        if (depth(from) >= 0) kept.corners_[kept.count_++] = from;
        // A corner exactly on the line has depth 0 and is not added twice. From depth 3 to depth
        // -1 the cut lies at 3 / 4 of the edge.
        if (depth(from) * depth(to) < 0) {
            kept.corners_[kept.count_++] = Between(from, to, depth(from) / (depth(from) - depth(to)));
        }
    }
    std::ranges::copy(kept.Corners(), corners_.begin());
    count_ = kept.count_;
}

void Polygon::CutTo(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

}  // namespace railhead::ui
