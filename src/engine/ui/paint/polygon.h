#pragma once

#include <array>
#include <span>

#include "engine/ui/geometry.h"

namespace railhead::ui {

/// A colour that changes from one height to another.
struct Wash {
    Colour top;
    Colour bottom;
    float topY = 1;
    float bottomY = 0;
};

/// A textured quad, or what is left of one after some straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec4 colour;
    };

    static Polygon Quad(const Rect& area, const Rect& uv, const Wash& wash);

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);
    std::span<Corner> Corners() { return {corners_.data(), count_}; }

private:
    // Each cut adds at most one corner: two for a radial fill and four for a clip.
    std::array<Corner, 12> corners_;
    std::size_t count_ = 0;
};

}  // namespace railhead::ui
