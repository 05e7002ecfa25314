/*
 * Collects the triangles of one canvas in a draw list. Nested layers build up the mapping to
 * pixels, the detail, the opacity and the clip, and each puts back the outer state when it ends. A
 * polygon is mapped to pixels, cut to the clip and split into triangles, while glyphs become
 * textured quads that go the same way. Atlas entries share a batch for as long as nothing with its
 * own texture comes between them.
 */
#include "engine/ui/paint/painter.h"

#include "engine/ui/paint/atlas.h"

namespace railhead::ui {
namespace {

/// Larger text is drawn at this size and stretched.
constexpr float kLargestGlyph = 256;
/// How far, in units, a widget's shadow or badge may reach out of it and still count as in sight.
constexpr float kOverhang = 48;

/// Rounds up in coarse steps, so that a widget whose scale is animated does not fill the atlas with sizes.
float DetailFor(const Mapping& placement) {
    // The slack accepts a little stretching before the next step. A scale of 1.5 gives 1.17 steps,
    // less 0.3 is 0.87, rounded up to 1, so the detail is 1.41; a scale of 1.6 already gives 2.
    constexpr float kStepsPerDoubling = 2;
    constexpr float kSlack = 0.3f;
    const float scale = std::max(glm::length(placement.axes[0]), glm::length(placement.axes[1]));
    if (scale == 1) return 1;
    const float steps = std::log2(std::clamp(scale, 0.25f, 8.0f)) * kStepsPerDoubling;
    return std::exp2(std::ceil(steps - kSlack) / kStepsPerDoubling);
}

}  // namespace

// `outer_` is copied before the state changes. Layers must end in the reverse order of their
// making, or the wrong state comes back.
Painter::Layer::Layer(Painter& painter, const Mapping& placement, const Mapping& motion, float opacity)
    : painter_(painter), outer_(painter.state_) {
    State& state = painter.state_;
    state.toPixels = state.toPixels * placement * motion;
    // `motion` is left out, so moving or swelling a widget does not ask the atlas for new sizes.
    state.detail *= DetailFor(placement);
    state.opacity *= opacity;
}

Painter::Painter(const Target& target)
    : target_(target), state_{{glm::mat2(target.pixelsPerUnit)}, target.pixelsPerUnit} {}

void Painter::Clip(const Rect& rect) {
    // The clip is an upright rectangle in pixels, so a turned widget clips to its bounds, not to
    // its own outline.
    const Rect pixels = state_.toPixels.Bounds(Snapped(rect));
    state_.clip = state_.clip ? state_.clip->Within(pixels) : pixels;
}

bool Painter::IsOutOfSight(const Rect& rect) const {
    return state_.clip && state_.clip->Within(state_.toPixels.Bounds(rect.Grown(kOverhang))).IsEmpty();
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Mapping& toPixels = state_.toPixels;
    // Snapping is only for a scale that equals the detail; under a motion that scales, it would
    // make edges jitter. With a detail of 2 and the origin at 0, 10.3 maps to 20.6, rounds to 21
    // and comes back as 10.5.
    const bool atRest = toPixels.axes[0].x == state_.detail && toPixels.axes[1].y == state_.detail;
    if (target_.toWorld || !atRest || !toPixels.IsUpright()) return point;
    return (glm::floor(toPixels(point) + 0.5f) - toPixels.origin) / state_.detail;
}

Rect Painter::Snapped(const Rect& rect) const {
    return {Snapped(rect.min), Snapped(rect.max)};
}

glm::ivec2 Painter::Pixels(Vec2 size) const {
    // At least one pixel each way, so that a widget of no size still asks for a valid picture.
    return glm::ivec2(glm::max(size * state_.detail + 0.5f, 1.0f));
}

Texture Painter::TextureOf(const Picture* picture, Vec2 size) {
    if (!picture) return {.uv = target_.atlas.White()};
    const bool hollow = picture->At(picture->width / 2, picture->height / 2).a == 0;
    if (const auto uv = target_.atlas.Place(*picture, Pixels(size))) return {.uv = *uv, .hollow = hollow};
    // The picture is then its own texture, shown whole through the default `uv`, at the price of a
    // separate batch.
    return {.picture = picture, .hollow = hollow};
}

void Painter::Draw(const Texture& texture, Polygon polygon) {
    for (Polygon::Corner& corner : polygon.Corners()) corner.position = state_.toPixels(corner.position);
    if (state_.clip) polygon.CutTo(*state_.clip);
    const auto count = static_cast<std::uint32_t>(polygon.Corners().size());
    // Checked before `BatchFor`, so that a polygon that was clipped away opens no batch.
    if (count < 3) return;

    DrawList& list = target_.list;
    // Must come before the indices are added, because a new batch starts at the current end of the
    // list.
    BatchFor(texture).indexCount += 3 * (count - 2);
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    // A fan around the first corner, which suits any convex polygon: 5 corners make 3 triangles.
    for (std::uint32_t i = 2; i < count; ++i)
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
    for (const Polygon::Corner& corner : polygon.Corners()) {
        const Vec4 position(corner.position, 0, 1);
        const Vec4 colour = glm::clamp(corner.colour * Vec4(1, 1, 1, state_.opacity), 0.0f, 1.0f);
        list.vertices.push_back({Vec3(target_.toWorld ? *target_.toWorld * position : position), corner.uv,
                                 glm::u8vec4(colour * 255.0f + 0.5f)});
    }
}

void Painter::Draw(const Glyph& glyph, Vec2 pen, float scale, Colour colour, float spread) {
    const float size = glyph.size * scale;
    if (glyph.blank || size <= 0 || IsOutOfSight(Rect{pen, pen}.Grown(size))) return;
    // Text of size 100 at a detail of 4 would need 400 pixels; the detail drops to 2.56 and the
    // glyph is drawn at 256.
    const float detail = std::min(state_.detail, kLargestGlyph / size);
    const Atlas::GlyphPlace place = target_.atlas.Place(
        GlyphKey::For(*glyph.face, glyph.id, size * detail, spread * detail, glyph.emboldened));
    // A glyph that found no room in the atlas also ends here and is left out.
    if (place.ink.IsEmpty()) return;

    pen = Snapped(pen);
    // Divides by the capped detail, so a stretched glyph still gets its full size in units.
    const Rect area{pen + place.ink.min / detail, pen + place.ink.max / detail};
    Draw(Texture{}, Polygon::Quad(area, place.uv, {colour, colour}));
}

Batch& Painter::BatchFor(const Texture& texture) {
    std::vector<Batch>& batches = target_.list.batches;
    // Only the last batch is considered, since joining an earlier one would change what covers
    // what.
    if (batches.empty() || batches.back().picture != texture.picture ||
        batches.back().preview != texture.preview) {
        const auto first = static_cast<std::uint32_t>(target_.list.indices.size());
        batches.push_back({first, 0, texture.picture, texture.preview, texture.previewSize});
    }
    return batches.back();
}

}  // namespace railhead::ui
