#pragma once

#include <optional>

#include "engine/ui/draw_list.h"
#include "engine/ui/paint/polygon.h"
#include "engine/ui/text/shaping.h"

namespace railhead::ui {

class Atlas;

/// Where a polygon's pixels come from: the atlas, unless `picture` or `preview` is set.
struct Texture {
    Rect uv{{0, 1}, {1, 0}};
    const Picture* picture = nullptr;
    const PreviewCamera* preview = nullptr;
    glm::ivec2 previewSize{0};
    /// Its middle is clear, so the middle of a nine-slice need not be drawn.
    bool hollow = false;
};

/// Turns what one canvas's widgets paint, each in its own units, into clipped triangles.
class Painter {
    struct State {
        Mapping toPixels;
        /// Pixels per unit when nothing is in motion.
        float detail = 1;
        float opacity = 1;
        std::optional<Rect> clip;
    };

public:
    struct Target {
        Atlas& atlas;
        DrawList& list;
        float pixelsPerUnit = 1;
        /// From the canvas's pixels, for one in the world.
        std::optional<Mat4> toWorld;
    };

    /// Paints in a child's units for as long as it lives.
    class Layer {
    public:
        Layer(Painter& painter, const Mapping& placement, const Mapping& motion, float opacity);
        ~Layer() { painter_.state_ = outer_; }

    private:
        Painter& painter_;
        State outer_;
    };

    explicit Painter(const Target& target);

    /// Lasts until the current layer ends.
    void Clip(const Rect& rect);
    bool IsOutOfSight(const Rect& rect) const;
    /// Moved to the nearest whole pixels, where that makes it crisper.
    Rect Snapped(const Rect& rect) const;
    glm::ivec2 Pixels(Vec2 size) const;

    /// The picture, prepared for being shown at `size`; null gives plain white.
    Texture TextureOf(const Picture* picture, Vec2 size);
    void Draw(const Texture& texture, Polygon polygon);
    /// `spread` fattens the glyph on every side, for an outline.
    void Draw(const Glyph& glyph, Vec2 pen, float scale, Colour colour, float spread);

private:
    Vec2 Snapped(Vec2 point) const;
    Batch& BatchFor(const Texture& texture);

    Target target_;
    State state_;
};

}  // namespace railhead::ui
