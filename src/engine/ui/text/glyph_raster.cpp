/*
 * Renders single glyphs with FreeType into white pictures whose alpha is the coverage.
 * GlyphKey::For rounds a request to quarter pixels, and Draw sizes the face, loads the outline,
 * thickens or widens it if asked, and rasterises it. The library, stroker and faces are reused
 * from one Draw to the next and hold state, so calls on one raster must not overlap.
 */
#include "engine/ui/text/glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

#include "engine/core/assets.h"

namespace railhead::ui {
namespace {

/// Emboldening thickens a stroke by the size divided by this.
constexpr int kEmboldenDivisor = 30;

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};

    // One clear pixel on each side: a glyph of 10 by 12 gets a picture of 12 by 14.
    Picture picture{width + 2, height + 2};
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, {255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels[(y + 1) * picture.width + x + 1].a =
                glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
    }
    // FreeType measures top upwards from the baseline: a top of 12 and a height of 15 put the
    // lowest row at -3, and the margin makes it -4.
    return {std::move(picture), Vec2(glyph.left - 1, glyph.top - height - 1)};
}

}  // namespace

// Leaves out emboldened, which costs a collision at most, since equality still compares it.
std::size_t GlyphKey::Hash::operator()(const GlyphKey& key) const {
    const std::size_t numbers =
        (std::size_t{key.id} << 32) + (static_cast<std::size_t>(key.size) << 12) + key.spread;
    return std::hash<const void*>()(key.face) ^ numbers;
}

GlyphKey GlyphKey::For(const Typeface& face, std::uint32_t id, float size, float spread, bool emboldened) {
    // 12.3 pixels become 49 quarters, which are 784 64ths or 12.25 pixels.
    const auto inQuarters = [](float pixels) { return static_cast<int>(pixels * 4 + 0.5f) * 16; };
    return {&face, id, inQuarters(size), inQuarters(spread), emboldened};
}

struct GlyphRaster::Library {
    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    /// Freed with `freeType`.
    std::map<const Typeface*, FT_Face> faces;

    FT_Face Open(const Typeface& typeface) {
        FT_Face& face = faces[&typeface];
        const std::span<const unsigned char> bytes = typeface.Bytes();
        // FreeType reads from these bytes without copying them, so the typeface must outlive this
        // raster.
        if (!face && FT_New_Memory_Face(freeType, bytes.data(), std::ssize(bytes), 0, &face) != 0) {
            throw AssetError("a font is damaged: install the font packages in packages.txt again");
        }
        return face;
    }
};

GlyphRaster::GlyphRaster() : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->freeType) != 0 ||
        FT_Stroker_New(library_->freeType, &library_->stroker) != 0) {
        throw std::bad_alloc();
    }
}

GlyphRaster::~GlyphRaster() {
    // The stroker lives in the library's memory and has to go first.
    FT_Stroker_Done(library_->stroker);
    FT_Done_FreeType(library_->freeType);
}

GlyphPicture GlyphRaster::Draw(const GlyphKey& key) {
    FT_Face face = library_->Open(*key.face);
    // The zero width follows the height, and zero resolutions mean 72 dpi, where a point is a
    // pixel.
    if (FT_Set_Char_Size(face, 0, key.size, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, key.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (key.emboldened) FT_Outline_Embolden(&face->glyph->outline, key.size / kEmboldenDivisor);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (key.spread > 0) {
        FT_Stroker_Set(library_->stroker, key.spread, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, a filled shape grown by the spread.
        FT_Glyph_StrokeBorder(&glyph, library_->stroker, false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership after the conversion, which replaces the glyph when it succeeds and leaves
    // the old one when it fails; either way this frees what remains.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(glyph, FT_Done_Glyph);
    return drawn ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace railhead::ui
