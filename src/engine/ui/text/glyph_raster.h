#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/model/picture.h"
#include "engine/ui/text/fonts.h"

namespace railhead::ui {

/// A glyph at one size. Lengths are in 64ths of a pixel.
struct GlyphKey {
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    const Typeface* face;
    std::uint32_t id;
    int size;
    int spread;
    bool emboldened;

    /// From lengths in pixels, which are rounded to quarters so that near sizes share a picture.
    static GlyphKey For(const Typeface& face, std::uint32_t id, float size, float spread, bool emboldened);
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphPicture {
    /// White, with a clear margin; empty for a glyph without ink.
    Picture picture;
    /// Its bottom left corner, in pixels from the pen.
    Vec2 corner{};
};

/// Draws glyphs. Unlike the typefaces it reads, it belongs to one thread.
class GlyphRaster {
public:
    GlyphRaster();
    ~GlyphRaster();

    GlyphPicture Draw(const GlyphKey& key);

private:
    struct Library;

    std::unique_ptr<Library> library_;
};

}  // namespace railhead::ui
