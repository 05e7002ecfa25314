#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/ui/draw_list.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text/glyph_raster.h"

namespace railhead::ui {

/// One picture that holds every glyph and small picture in use, each at the size at which it is shown.
class Atlas {
public:
    struct GlyphPlace {
        /// From the bottom left corner to the top right one, as are all `uv` rectangles.
        Rect uv;
        /// In pixels from the pen; empty for a glyph that leaves no ink.
        Rect ink;
    };

    Atlas();

    /// A spot of plain white.
    Rect White() const { return white_; }
    /// Nothing when the picture is too large or the atlas is full.
    std::optional<Rect> Place(const Picture& picture, glm::ivec2 size);
    GlyphPlace Place(const GlyphKey& glyph);

    /// Something was turned away for lack of room since it was last cleared.
    bool IsFull() const { return full_; }
    void Clear();
    /// Doubles its height and clears it, unless it is as large as it gets.
    bool Grow();
    /// Fills in the atlas and the rows that changed since the previous call.
    void Publish(Drawing& drawing);

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    std::optional<Rect> Store(const Picture& picture);

    Picture sheet_;
    GlyphRaster raster_;
    std::vector<Shelf> shelves_;
    std::map<std::tuple<const Picture*, int, int>, Rect> pictures_;
    std::unordered_map<GlyphKey, GlyphPlace, GlyphKey::Hash> glyphs_;
    Rect white_;
    int changedBegin_ = 0;
    int changedEnd_ = 0;
    bool full_ = false;
};

}  // namespace railhead::ui
