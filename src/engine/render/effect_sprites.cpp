/*
 * Builds strips of triangles anew at each call of `Draw` and hands them to the painter. All shapes
 * share one vertex list, while their indices are gathered in groups of equal order, blend and
 * picture. Each shape finds its group first and then adds rungs of two vertices to it. At the end
 * the groups are sorted, their indices are joined into one list, and each group is drawn as a run
 * of that list.
 */
#include "engine/render/effect_sprites.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/render/colours.h"

namespace railhead {
namespace {

constexpr int kBlobPixels = 32;
/// A blob's radius, as a share of the width of what throws it.
constexpr float kBlobSpread = 0.75f;
constexpr float kBlobLift = 0.1f;
constexpr float kBlobOpacity = 0.5f;
/// The blob has faded away when its caster is this far above the ground.
constexpr float kBlobFadeHeight = 10;
constexpr float kBlobDarkness = 0.4f;

Picture BlobPicture() {
    Picture picture{.width = kBlobPixels, .height = kBlobPixels};
    for (int y = 0; y < kBlobPixels; ++y) {
        for (int x = 0; x < kBlobPixels; ++x) {
            // Maps pixel 0 to -1 and pixel 31 to 1, so the outermost pixels have a radius of at
            // least 1 and are fully transparent.
            const float radius = glm::length(Vec2(x, y) * 2.0f / (kBlobPixels - 1.0f) - 1.0f);
            picture.pixels.push_back(ToBytes({1, 1, 1, 1 - glm::smoothstep(0.4f, 1.0f, radius)}));
        }
    }
    return picture;
}

/// Of length 1, at right angles to both `along` and the line of sight.
Vec3 Across(Vec3 along, Vec3 point, Vec3 eye) {
    return Normalized(glm::cross(point - eye, Normalized(along)));
}

}  // namespace

EffectSprites::EffectSprites() : blob_(BlobPicture()) {}

void EffectSprites::Draw(const Stage& stage, std::span<const Extent> blobs, const Viewpoint& view,
                         SpritePainter& painter, FrameStats& stats) {
    groups_.clear();
    vertices_.clear();
    for (const Extent& box : blobs) AddBlob(box, stage.daylight);
    for (const Ribbon* ribbon : stage.ribbons) AddRibbon(*ribbon, view.Eye().position);
    for (const ParticleEffect* effect : stage.effects) AddParticles(*effect, view.Eye());
    // The indices stay right because they point into the shared `vertices_`. A stable sort keeps
    // groups of equal order as they were made.
    std::ranges::stable_sort(groups_, {}, &Group::order);

    std::vector<std::uint32_t> indices;
    for (const Group& group : groups_)
        indices.insert(indices.end(), group.indices.begin(), group.indices.end());
    painter.Begin(vertices_, indices, view.ViewProjection());
    std::uint32_t first = 0;
    for (const Group& group : groups_) {
        const auto count = static_cast<std::uint32_t>(group.indices.size());
        painter.Draw(first, count, painter.TextureOf(Borrowed(group.picture)), group.blend, stats);
        first += count;
    }
}

// The reference holds only until the next call, which may grow `groups_` and move its elements.
EffectSprites::Group& EffectSprites::GroupFor(const Picture* picture, EffectBlend blend, bool onGround) {
    const Order inAir = blend == EffectBlend::Additive ? Order::Glowing : Order::Covering;
    const Order order = onGround ? Order::OnGround : inAir;
    for (Group& group : groups_) {
        if (group.order == order && group.blend == blend && group.picture == picture) return group;
    }
    return groups_.emplace_back(Group{order, blend, picture});
}

void EffectSprites::AddBlob(const Extent& box, const Daylight& daylight) {
    const float radius = std::max(box.max.x - box.min.x, box.max.z - box.min.z) * kBlobSpread;
    // A box on the ground or below it gets the full 0.5, one 5 above it 0.25, and one 10 or more
    // above it 0.
    const float opacity = kBlobOpacity * (1 - Clamp01((box.min.y - daylight.groundHeight) / kBlobFadeHeight));
    AddQuad(GroupFor(&blob_, EffectBlend::Alpha, true),
            Flat(box.Centre()) + kUp * (daylight.groundHeight + kBlobLift), kRight * radius,
            kForward * radius, Vec4(Vec3(ToVec4(daylight.shade)) * kBlobDarkness, opacity));
}

void EffectSprites::AddParticles(const ParticleEffect& effect, const Pose& eye) {
    sprites_.clear();
    effect.AppendSprites(sprites_);
    // Leaves before `GroupFor`, which could otherwise add a group without indices.
    if (sprites_.empty()) return;

    const ParticleLook& look = effect.settings.look;
    const bool flat = look.form == ParticleLook::Form::Flat;
    Group& group = GroupFor(look.picture, look.blend, flat);
    const Vec3 right = flat ? kRight : eye.rotation * kRight;
    const Vec3 up = flat ? kForward : eye.rotation * kUp;
    for (const ParticleSprite& sprite : sprites_) {
        const float half = sprite.size / 2;
        if (!IsZero(sprite.streak)) {
            // The quad's centre lies half a streak behind the sprite, so it trails back from the
            // position over the whole streak. The sprite's angle plays no part.
            AddQuad(group, sprite.position - sprite.streak / 2.0f, sprite.streak / 2.0f,
                    Across(sprite.streak, sprite.position, eye.position) * half, ToVec4(sprite.colour));
            continue;
        }
        const float cosine = std::cos(sprite.angle) * half;
        const float sine = std::sin(sprite.angle) * half;
        AddQuad(group, sprite.position, right * cosine - up * sine, right * sine + up * cosine,
                ToVec4(sprite.colour));
    }
}

void EffectSprites::AddRibbon(const Ribbon& ribbon, Vec3 eye) {
    points_.clear();
    ribbon.AppendPoints(points_);
    // A strip needs two rungs, and a single point would make `last`, the divisor below, 0.
    if (points_.size() < 2) return;

    Group& group = GroupFor(ribbon.picture, ribbon.blend, false);
    const std::size_t last = points_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points_[i];
        // Runs from the previous point to the next, so that rungs turn evenly through a bend; an
        // end point stands in for its missing neighbour.
        const Vec3 along = points_[std::min(i + 1, last)].position - points_[i == 0 ? 0 : i - 1].position;
        AddRung(group, point.position, Across(along, point.position, eye) * (point.width / 2),
                static_cast<float>(i) / static_cast<float>(last), ToVec4(point.colour), i == 0);
    }
}

void EffectSprites::AddQuad(Group& group, Vec3 centre, Vec3 right, Vec3 up, Vec4 colour) {
    AddRung(group, centre - right, up, 0, colour, true);
    AddRung(group, centre + right, up, 1, colour, false);
}

// The rung before lies at `top - 2` and `top - 1`: with `top` at 6 the indices are 4, 6, 5 and 5,
// 6, 7. A strip's rungs must therefore be added without a break, and its first must say so, or it
// would be joined to another shape.
void EffectSprites::AddRung(Group& group, Vec3 centre, Vec3 up, float u, Vec4 colour, bool first) {
    const auto top = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({centre + up, {u, 0}, ToBytes(colour)});
    vertices_.push_back({centre - up, {u, 1}, ToBytes(colour)});
    if (!first) group.indices.insert(group.indices.end(), {top - 2, top, top - 1, top - 1, top, top + 1});
}

}  // namespace railhead
