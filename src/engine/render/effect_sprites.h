#pragma once

#include <vector>

#include "engine/effects/ribbon.h"
#include "engine/render/sprite_painter.h"
#include "engine/render/stage.h"
#include "engine/render/viewpoint.h"

namespace railhead {

/// Turns particles, ribbons and blob shadows into triangles, and draws them with one call for each picture.
class EffectSprites {
public:
    EffectSprites();

    void Draw(const Stage& stage, std::span<const Extent> blobs, const Viewpoint& view,
              SpritePainter& painter, FrameStats& stats);

private:
    /// What is drawn over what: marks on the ground first, glows last.
    enum class Order { OnGround, Covering, Glowing };

    struct Group {
        Order order;
        EffectBlend blend;
        const Picture* picture;
        std::vector<std::uint32_t> indices;
    };

    Group& GroupFor(const Picture* picture, EffectBlend blend, bool onGround);
    void AddBlob(const Extent& box, const Daylight& daylight);
    void AddParticles(const ParticleEffect& effect, const Pose& eye);
    void AddRibbon(const Ribbon& ribbon, Vec3 eye);
    /// `right` and `up` lead from the centre to the picture's edges.
    void AddQuad(Group& group, Vec3 centre, Vec3 right, Vec3 up, Vec4 colour);
    /// A cut across a strip, joined to the one before it unless it is the first.
    void AddRung(Group& group, Vec3 centre, Vec3 up, float u, Vec4 colour, bool first);

    const Picture blob_;
    std::vector<Group> groups_;
    std::vector<ui::Vertex> vertices_;
    std::vector<ParticleSprite> sprites_;
    std::vector<RibbonPoint> points_;
};

}  // namespace railhead
