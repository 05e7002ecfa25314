#include "engine/render/studio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/preview.h"
#include "engine/ui/text.h"

namespace railhead::test {
namespace {

constexpr Colour kYellow = Colour::Hex(0xFFFF00);
constexpr Colour kPurple = Colour::Hex(0xFF00FF);

class InterfacePicture : public Studio {
protected:
    InterfacePicture() { canvas.referenceSize = world.runtime.GetInput().screenSize; }

    /// Canvas units are pixels here.
    static ui::Box At(Vec2 corner, Vec2 size) { return {ui::kBottomLeft, corner, size}; }

    ui::Canvas& canvas = world.Create("Canvas").Add<ui::Canvas>();
};

TEST_F(InterfacePicture, GlyphsStandUprightAlsoWhenTheyComeLater) {
    ui::Text& text = canvas.Add<ui::Text>("Letter", At({140, 35}, {200, 200}));
    text.style = {.size = 100, .colour = kYellow, .align = ui::Align::Centre};
    const auto inkBetween = [&](int bottom, int top) {
        int ink = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = 140; x < 340; ++x) ink += Pixel({x, y}).r > 250;
        }
        return ink;
    };
    text.SetText("T");
    Shoot();
    EXPECT_GT(inkBetween(135, 235), inkBetween(35, 135) + 150);
    text.SetText("L");
    Shoot();
    EXPECT_GT(inkBetween(35, 135), inkBetween(135, 235) + 150);
}

TEST_F(InterfacePicture, AWorldCanvasFloatsAtItsObject) {
    Object& object = world.Create("Bar", {3, 7, 1});
    object.SetRotation(camera.GetObject().Rotation());
    ui::Canvas& bar = object.Add<ui::Canvas>([](ui::Canvas& added) {
        added.space = ui::Canvas::Space::World;
        added.referenceSize = {56, 56};
    });
    bar.Add<ui::Image>("Fill", {ui::kFill}).tint = kPurple;
    Shoot();
    EXPECT_THAT(PixelAt({3.3f, 7, 1}), Shows(kPurple));
    EXPECT_THAT(PixelAt({3.8f, 7, 1}), Shows(kSky));
}

TEST_F(InterfacePicture, APreviewShowsWhatTheMainCameraDoesNot) {
    cube = Cube({255, 255, 255, 255});
    Object& stand = world.Create("Stand", {0, kFloor, 0});
    PreviewCamera& lens = stand.Add<PreviewCamera>();
    lens.fitToContent = true;
    lens.still = true;
    MeshRenderer& upper = AddCube({0, 1, 0}, {.tint = kYellow, .unlit = true}, &stand);
    AddCube({0, 0, 0}, {.tint = kPurple, .unlit = true}, &stand);
    canvas.Add<ui::Preview>("Preview", At({0, 0}, {100, 100})).camera = lens;
    Shoot();
    EXPECT_THAT(Pixel({50, 85}), Shows(kYellow));
    EXPECT_THAT(Pixel({50, 15}), Shows(kPurple));
    EXPECT_THAT(Pixel({10, 50}), Shows(kSky));
    EXPECT_THAT(PixelAt({0, kFloor, 0}), Shows(kSky));
    EXPECT_EQ(screen.renderer.Present(world.runtime).drawCalls, 1) << "a still is not rendered again";

    upper.material.tint = kWhite;
    Shoot();
    EXPECT_THAT(Pixel({50, 85}), Shows(kWhite));
}

}  // namespace
}  // namespace railhead::test
