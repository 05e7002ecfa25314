/*
 * Turns the runtime's current state into a finished picture, shown in the window or read back from
 * an off-screen target. Both ways run through Painters::Draw, which first brings up to date what
 * the picture samples from (baked scenery, the interface's atlas, previews), then draws the stage
 * and lays the interface over it. A capture is drawn anew, which lets it have its own scale and
 * background. A GL context must be current before a Renderer is made, since its painters query the
 * driver at once.
 */
#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "base/files.h"
#include "engine/core/runtime.h"
#include "engine/device/window.h"
#include "engine/render/previews.h"
#include "engine/ui/interface.h"

namespace railhead {
namespace {

constexpr GLuint kWindowFramebuffer = 0;
constexpr int kSmoothPreviewPixelsInSoftware = 400 * 400;

int DriverLimit(GLenum name) {
    GLint limit = 0;
    glGetIntegerv(name, &limit);
    return limit;
}

// Needs a current GL context, since glGetString returns null without one. The names are looked for
// anywhere in the string because drivers add details around them.
bool IsSoftwareRenderer() {
    constexpr std::array kNames{"llvmpipe", "softpipe", "Software Rasterizer"};
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(kNames,
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

Take TakeOf(Runtime& runtime, glm::ivec2 size) {
    const Display& display = runtime.Use<Display>();
    const Ref<Camera> camera = display.MainCamera();
    if (!camera) return {.view = {Pose(), Mat4(1)}, .size = size, .skyTop = kBlack, .skyBottom = kBlack};
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    return {.view = {camera->GetObject().WorldPose(), camera->ViewProjection(aspect)},
            .size = size,
            .skyTop = camera->skyTop,
            .skyBottom = camera->skyBottom,
            .shadowDistance = display.quality.shadowDistance};
}

// At least 1 by 1, so that the aspect ratio in TakeOf and the scale limit in Capture do not divide
// by zero.
glm::ivec2 ScreenSize(Runtime& runtime) {
    return glm::max(glm::ivec2(runtime.GetInput().screenSize), 1);
}

}  // namespace

class Renderer::Painters {
public:
    /// Fills `framebuffer`, which has `size` pixels, and leaves it bound.
    FrameStats Draw(Runtime& runtime, GLuint framebuffer, glm::ivec2 size, bool transparent) {
        const Runtime::Scope scope(runtime);
        FrameStats stats;
        Take take = TakeOf(runtime, size);
        Stage stage = Camera::Main() ? Stage::OfWorld(runtime) : Stage();
        if (transparent) {
            take.skyTop = take.skyBottom = kClear;
            stage.vignette = nullptr;
        }
        // Comes before the previews because they go through the same StagePainter, which holds one
        // set of scenery. Without a camera the stage is empty, and this drops the merged scenery
        // and its light until a camera returns.
        stage_.SetScenery(stage);

        const Ref<Camera> camera = Camera::Main();
        const ui::Drawing& drawing =
            runtime.Use<ui::Interface>().Draw(camera ? camera->GetObject().Position() : Vec3{});
        UpdateAtlas(drawing);
        FilmPreviews(drawing.world, stats);
        FilmPreviews(drawing.screen, stats);

        const gl::RenderTarget* sampled = SampledTarget(size, runtime.Use<Display>().quality.antiAliasing);
        // Bound only now because filming previews changes the bound target.
        glBindFramebuffer(GL_FRAMEBUFFER, sampled ? sampled->FramebufferName() : framebuffer);
        stage_.Draw(stage, take, stats);
        // Relies on StagePainter::Draw leaving blending on and depth testing off, so world
        // canvases cover even meshes that stand nearer.
        if (Camera::Main()) DrawInterface(drawing.world, take.view.ViewProjection(), stats);
        const Vec2 screen = ScreenSize(runtime);
        // Measured in screen units with y upwards, not in target pixels: a 1280 by 720 screen
        // captured at scale 2 fills 2560 by 1440 with the same layout, twice as fine.
        DrawInterface(drawing.screen, glm::ortho(0.0f, screen.x, 0.0f, screen.y), stats);
        if (sampled) Resolve(*sampled, framebuffer);

        previews_.EndFrame();
        stage_.EndFrame();
        sprites_.EndFrame();
        return stats;
    }

private:
    /// Null when there is to be one sample a pixel.
    const gl::RenderTarget* SampledTarget(glm::ivec2 size, int wanted) {
        // Asking for 8 where the driver allows 4 gives 4. At one sample both targets are freed;
        // otherwise they last from frame to frame until the size or the sample count changes.
        const int samples = std::min(wanted, mostSamples_);
        if (samples <= 1) {
            sampled_.reset();
            resolved_.reset();
        } else if (!sampled_ || sampled_->Size() != size || sampled_->Samples() != samples) {
            sampled_.emplace(size, samples);
            resolved_.emplace(size);
        }
        return sampled_ ? &*sampled_ : nullptr;
    }

    /// Samples resolve only into their own format, which a window need not have.
    void Resolve(const gl::RenderTarget& sampled, GLuint framebuffer) const {
        sampled.CopyTo(resolved_->FramebufferName());
        resolved_->CopyTo(framebuffer);
    }

    void UpdateAtlas(const ui::Drawing& drawing) {
        if (!drawing.atlas) return;
        // A texture's storage has a fixed size, so an atlas that has grown needs a new one, while
        // a known atlas sends only its changed rows. The first atlas cannot equal the null
        // atlasSource_, so atlas_ is filled before this branch can use it.
        if (drawing.atlas == atlasSource_ && drawing.atlas->height == atlasHeight_) {
            atlas_->UpdateRows(*drawing.atlas, drawing.changedRowsBegin, drawing.changedRowsEnd);
        } else {
            atlas_.emplace(*drawing.atlas);
            atlasSource_ = drawing.atlas;
            atlasHeight_ = drawing.atlas->height;
        }
    }

    void FilmPreviews(const ui::DrawList& list, FrameStats& stats) {
        for (const ui::Batch& batch : list.batches) {
            if (batch.preview) previews_.Film(*batch.preview, batch.previewSize, stats);
        }
    }

    const gl::Texture& TextureOf(const ui::Batch& batch) {
        if (batch.preview) return previews_.TextureOf(*batch.preview);
        return batch.picture || !atlas_ ? sprites_.TextureOf(Borrowed(batch.picture)) : atlas_->texture;
    }

    void DrawInterface(const ui::DrawList& list, const Mat4& transform, FrameStats& stats) {
        sprites_.Begin(list.vertices, list.indices, transform);
        for (const ui::Batch& batch : list.batches) {
            sprites_.Draw(batch.firstIndex, batch.indexCount, TextureOf(batch), EffectBlend::Alpha, stats);
        }
    }

    // Members are initialised in this order, and later ones use earlier ones: software_ decides
    // the sample limit, stage_ keeps a reference to sprites_, and previews_ keeps one to stage_.
    const bool software_ = IsSoftwareRenderer();
    const int mostSamples_ = software_ ? 1 : DriverLimit(GL_MAX_SAMPLES);
    SpritePainter sprites_;
    StagePainter stage_{sprites_, software_};
    Previews previews_{stage_, software_ ? kSmoothPreviewPixelsInSoftware : std::numeric_limits<int>::max()};
    const Picture* atlasSource_ = nullptr;
    int atlasHeight_ = 0;
    std::optional<PictureTexture> atlas_;
    std::optional<gl::RenderTarget> sampled_;
    std::optional<gl::RenderTarget> resolved_;
};

Renderer::Renderer(Window& window) : window_(window), painters_(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Present(Runtime& runtime) {
    const FrameStats stats = painters_->Draw(runtime, kWindowFramebuffer, ScreenSize(runtime), false);
    window_.Swap();

    const Runtime::Scope scope(runtime);
    for (const ScreenshotRequest& request : runtime.Use<Display>().TakeScreenshotRequests()) {
        Guarded(nullptr, "saving a screenshot", [&] { Save(runtime, request); });
    }
    return stats;
}

void Renderer::Save(Runtime& runtime, const ScreenshotRequest& request) {
    const Result<> written = WriteFileAtomically(request.file, Capture(runtime, request.options).EncodePng());
    if (!written) throw std::runtime_error(written.Message());
}

Picture Renderer::Capture(Runtime& runtime, const ScreenshotOptions& options) {
    const glm::ivec2 screen = ScreenSize(runtime);
    // Keeps the longer side within the driver's limit: with a limit of 8192 and a screen of 1920
    // by 1080, 8192 / 1920 gives 4, so a scale of 8 becomes 4. Scales below 1, and a limit of 0
    // for a huge screen, end up as 1.
    const int largestScale = DriverLimit(GL_MAX_RENDERBUFFER_SIZE) / std::max(screen.x, screen.y);
    const gl::RenderTarget target(screen * std::max(1, std::min(options.scale, largestScale)));
    painters_->Draw(runtime, target.FramebufferName(), target.Size(), options.transparent);
    return target.Read();
}

}  // namespace railhead
