#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/stage_painter.h"
#include "engine/view/camera.h"

namespace railhead {

/// The pictures that preview cameras take for the interface.
class Previews {
public:
    /// Moving pictures of more than `smoothPixels` are taken without smoothing their edges.
    Previews(StagePainter& painter, int smoothPixels) : painter_(painter), smoothPixels_(smoothPixels) {}

    /// Brings the camera's picture up to date. It changes the bound target.
    void Film(const PreviewCamera& camera, glm::ivec2 size, FrameStats& stats);
    /// The picture of a camera that was filmed in this frame.
    const gl::Texture& TextureOf(const PreviewCamera& camera) { return ShotOf(camera).texture; }

    void EndFrame();

private:
    using Content = std::vector<std::pair<std::shared_ptr<const Mesh>, Material>>;

    struct Shot {
        Ref<const PreviewCamera> camera;
        gl::Texture texture;
        glm::ivec2 size{0};
        Content content;
        int idleFrames = 0;
    };

    Shot& ShotOf(const PreviewCamera& camera);

    StagePainter& painter_;
    int smoothPixels_;
    std::deque<Shot> shots_;
    std::optional<gl::RenderTarget> target_;
};

}  // namespace railhead
