/*
 * Opens the four typefaces with HarfBuzz and chooses between them character by character. A
 * Typeface keeps the file's bytes beside the font made from them, and For returns references to
 * the members of Fonts, which is why IsFallback can compare addresses.
 */
#include "engine/ui/text/fonts.h"

#include <fmt/format.h>
#include <hb.h>
#include <linebreak.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/assets.h"

namespace railhead::ui {

Typeface::Typeface(const std::filesystem::path& file, std::string_view package)
    : file_(hb_blob_create_from_file(file.c_str()), hb_blob_destroy) {
    const std::shared_ptr<hb_face_t> face(hb_face_create(file_.get(), 0), hb_face_destroy);
    // HarfBuzz returns an empty object rather than null for a file it cannot read, so the glyph
    // count is what reveals the failure.
    if (hb_face_get_glyph_count(face.get()) == 0) {
        throw AssetError(
            fmt::format("the font {} is missing or damaged: install the package {}", file.string(), package));
    }
    unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
    // The font holds its own reference to the face, so the local one may go.
    font_.reset(hb_font_create(face.get()), hb_font_destroy);
    hb_font_make_immutable(font_.get());
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

// The span points into the blob and is valid for as long as the typeface keeps it.
std::span<const unsigned char> Typeface::Bytes() const {
    unsigned size = 0;
    const char* data = hb_blob_get_data(file_.get(), &size);
    return {reinterpret_cast<const unsigned char*>(data), size};
}

Fonts::Fonts(const std::filesystem::path& folder)
    : text_(folder / "truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf", "fonts-roboto-unhinted"),
      bold_(folder / "truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf", "fonts-roboto-unhinted"),
      heading_(folder / "opentype/roboto/slab/RobotoSlab-Bold.otf", "fonts-roboto-slab"),
      fallback_(folder / "truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei") {
    // The line breaker builds a table for the whole process.
    static std::once_flag once;
    std::call_once(once, init_linebreak);
}

const Fonts& Fonts::Of(Assets& assets) {
    return assets.Shared<Fonts>("fonts", [] {
        const char* folder = std::getenv("RAILHEAD_FONTS");
        return Fonts(folder ? folder : "/usr/share/fonts");
    });
}

// A heading falls back to the bold face before the fallback; for the other fonts own and sans are
// the same face.
const Typeface& Fonts::For(Font font, char32_t character) const {
    const Typeface& sans = font == Font::Text ? text_ : bold_;
    const Typeface& own = font == Font::Heading ? heading_ : sans;
    for (const Typeface* face : {&own, &sans, &fallback_}) {
        if (face->Has(character)) return *face;
    }
    return own;
}

}  // namespace railhead::ui
