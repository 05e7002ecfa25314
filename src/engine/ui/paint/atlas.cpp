/*
 * Packs pictures and glyphs side by side on shelves of one sheet, and remembers where each went. A
 * `Place` call answers from its cache or has `Store` reserve room, copy the pixels and widen the
 * range of changed rows, which `Publish` then hands over and resets. `Clear` makes every rectangle
 * given out before it stale, so whatever was painted with them has to be painted again.
 */
#include "engine/ui/paint/atlas.h"

#include <stb_image_resize.h>

#include <algorithm>

namespace railhead::ui {
namespace {

constexpr int kSheetSize = 2048;
constexpr int kFirstHeight = 512;
constexpr int kLargestPicture = 384;
constexpr int kShelfStep = 8;
/// Repeats the edge of each entry, so that filtering never reaches its neighbour.
constexpr int kBorder = 1;

// Naming the alpha channel weights colours by their opacity, so clear pixels do not tint the edges
// of a shrunken picture.
Picture Resized(const Picture& picture, glm::ivec2 size) {
    constexpr int kChannels = 4;
    constexpr int kAlphaChannel = 3;
    Picture resized{size.x, size.y, std::vector<glm::u8vec4>(static_cast<std::size_t>(size.x) * size.y)};
    stbir_resize_uint8_generic(&picture.pixels[0].x, picture.width, picture.height, 0, &resized.pixels[0].x,
                               size.x, size.y, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

}  // namespace

Atlas::Atlas() : sheet_{kSheetSize, kFirstHeight, std::vector<glm::u8vec4>(kSheetSize * kFirstHeight)} {
    Clear();
}

bool Atlas::Grow() {
    if (sheet_.height == kSheetSize) return false;
    sheet_.height *= 2;
    sheet_.pixels.resize(static_cast<std::size_t>(sheet_.width) * sheet_.height);
    // Rectangles are fractions of the sheet's height: row 128 is 0.25 of 512 but 0.125 of 1024, so
    // old entries cannot be kept.
    Clear();
    return true;
}

void Atlas::Clear() {
    shelves_.clear();
    pictures_.clear();
    glyphs_.clear();
    full_ = false;
    // The shelves are empty here, so this entry, 3 by 3 with its border, must fit and the result
    // is read unchecked. Both corners of `white_` are one point, so no part of a polygon samples
    // beyond it.
    const Vec2 spot = Store({1, 1, {glm::u8vec4(255)}})->Centre();
    white_ = {spot, spot};
}

std::optional<Rect> Atlas::Place(const Picture& picture, glm::ivec2 size) {
    const glm::ivec2 ownSize(picture.width, picture.height);
    // Never enlarges: a picture 64 wide that is wanted at 200 is stored at 64 and stretched when
    // drawn.
    size = glm::min(size, ownSize);
    // This leaves `full_` alone, as neither clearing nor growing would let the picture in.
    if (std::max(size.x, size.y) > kLargestPicture) return std::nullopt;

    const std::tuple key(&picture, size.x, size.y);
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    const std::optional<Rect> uv = size == ownSize ? Store(picture) : Store(Resized(picture, size));
    if (uv) pictures_.emplace(key, *uv);
    return uv;
}

Atlas::GlyphPlace Atlas::Place(const GlyphKey& glyph) {
    if (const auto found = glyphs_.find(glyph); found != glyphs_.end()) return found->second;
    const GlyphPicture drawn = raster_.Draw(glyph);
    GlyphPlace place;
    if (!drawn.picture.pixels.empty()) {
        const std::optional<Rect> uv = Store(drawn.picture);
        // Not remembered, so the glyph is tried again once there is room. A glyph without ink is
        // remembered, with an empty place.
        if (!uv) return {};
        place = {*uv, {drawn.corner, drawn.corner + Vec2(drawn.picture.width, drawn.picture.height)}};
    }
    return glyphs_[glyph] = place;
}

void Atlas::Publish(Drawing& drawing) {
    drawing.atlas = &sheet_;
    drawing.changedRowsBegin = std::exchange(changedBegin_, 0);
    drawing.changedRowsEnd = std::exchange(changedEnd_, 0);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Rounding up to steps of 8 lets entries of similar height share a shelf: 21 becomes 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        // An entry of height 16 goes on shelves from 16 to 24 high; a taller one would waste too
        // much.
        const bool snug = candidate.height >= height && candidate.height <= height * 3 / 2;
        return snug && candidate.used + size.x <= kSheetSize;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > sheet_.height || size.x > kSheetSize) return std::nullopt;
        // `shelf` is the end here, so the last shelf stays the lowest one, from which the next
        // `top` is worked out.
        shelf = shelves_.insert(shelf, {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

std::optional<Rect> Atlas::Store(const Picture& picture) {
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 padded = size + 2 * kBorder;
    const std::optional<glm::ivec2> corner = Reserve(padded);
    if (!corner) {
        full_ = true;
        return std::nullopt;
    }
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            // Positions in the border fall outside the picture and are pulled back to its nearest
            // edge pixel.
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - kBorder, glm::ivec2(0), size - 1);
            sheet_.pixels[(corner->y + y) * kSheetSize + corner->x + x] = picture.At(from.x, from.y);
        }
    }
    // An end of 0 means that no rows have changed; the begin is then no real row and must not
    // enter the minimum.
    changedBegin_ = changedEnd_ == 0 ? corner->y : std::min(changedBegin_, corner->y);
    changedEnd_ = std::max(changedEnd_, corner->y + padded.y);

    const Vec2 topLeft = Vec2(*corner + kBorder) / Vec2(sheet_.width, sheet_.height);
    const Vec2 extent = Vec2(size) / Vec2(sheet_.width, sheet_.height);
    // Rows count downwards while y points up, so the bottom left corner has the larger v.
    return Rect{topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
}

}  // namespace railhead::ui
