/*
 * Renders small canvases offscreen and reads single pixels back, to check what layout numbers
 * can't show: clipping, opacity, glyph orientation, fill direction and canvases in the world. A
 * test sets up its widgets, calls Capture and then reads Red, which answers from the last picture
 * captured.
 */
#include "content/ui/desk.h"
#include "engine/render/offscreen.h"
#include "engine/view/camera.h"

namespace railhead::test {
namespace {

/// A small black screen, one pixel to the unit, drawn by the real renderer.
class Pixels : public Desk {
protected:
    static constexpr int kSize = 200;

    Pixels() { screen.referenceSize = world.runtime.GetInput().screenSize = Vec2(kSize); }

    // Has to be called again after each change to the scene, since Red reads the stored picture
    // and not the renderer.
    void Capture() { picture_ = offscreen_.renderer.Capture(world.runtime); }
    /// Counted from the bottom left.
    int Red(int x, int y) const { return picture_.At(x, kSize - 1 - y).r; }

private:
    Offscreen offscreen_;
    Picture picture_;
};

TEST_F(Pixels, AListIsClippedAndOpacityMultipliesDown) {
    screen.opacity = 0.5f;
    const List list = AddList(screen, "List", {.box = {.size = {100, 100}}});
    list.items.opacity = 0.5f;
    list.items.Add<Image>("Long", {.size = {kFit, 500}});
    list.view.ScrollTo(200);
    Capture();
    // Half of a half of 255 is about 64. The list covers rows 50 to 149 of the 200, and the image,
    // scrolled by 200 of its 500, sticks out by 200 at both ends, so the dark rows next to the
    // edges prove the clipping.
    EXPECT_NEAR(Red(100, 50), 64, 1);
    EXPECT_NEAR(Red(100, 149), 64, 1);
    EXPECT_EQ(Red(100, 49), 0);
    EXPECT_EQ(Red(100, 150), 0);
}

TEST_F(Pixels, AGlyphIsUprightAlsoAfterTheAtlasHasFilledUp) {
    Text& text = AddLabel(screen, "ABCDEFGHIJKMNOPQRSTUVWXYZ", {.smallest = 1}, {.size = {8000, 400}});
    int clearings = 0;
    // Each size needs its own glyphs, so the atlas runs full; a draw whose changed rows start at
    // row 0 counts as a new beginning.
    for (text.style.size = 200; text.style.size < 230; ++text.style.size) {
        clearings += interface.Draw({}).changedRowsBegin == 0;
    }
    EXPECT_GT(clearings, 2);

    text.box.size = {kFit, kFit};
    text.style.size = 200;
    text.SetText("L");
    Capture();
    // The stem and the foot of the L are lit and its upper right is empty; a flipped glyph would
    // light the wrong ones.
    EXPECT_EQ(Red(72, 160), 255);
    EXPECT_EQ(Red(135, 38), 255);
    EXPECT_EQ(Red(135, 160), 0);
    EXPECT_EQ(interface.Draw({}).screen.batches.size(), 1);
}

TEST_F(Pixels, FillsRunFromTheLeftAndClockwiseFromTheTop) {
    Image& image = screen.Add<Image>("Gauge", {.anchor = kFill});
    const auto litCorners = [&](Fill fill, float amount) {
        image.fill = fill;
        image.fillAmount = amount;
        Capture();
        // Clockwise from the top right, so a clockwise fill lights them in list order. Their
        // middles lie at 45, 135, 225 and 315 degrees: 0.3 of a turn is 108 and reaches one, 0.7
        // is 252 and reaches three.
        return std::vector<bool>{Red(150, 150) > 0, Red(150, 50) > 0, Red(50, 50) > 0, Red(50, 150) > 0};
    };
    EXPECT_THAT(litCorners(Fill::FromLeft, 0.3f), ElementsAre(false, false, true, true));
    EXPECT_THAT(litCorners(Fill::Clockwise, 0.3f), ElementsAre(true, false, false, false));
    EXPECT_THAT(litCorners(Fill::Clockwise, 0.7f), ElementsAre(true, true, true, false));
}

TEST_F(Pixels, ACanvasInTheWorldReadsTheRightWayRoundAndTakesNoInput) {
    // A black sky leaves the button as the only source of red.
    world.Create("Camera", {0, 0, -10}).Add<Camera>().skyTop = kBlack;
    Camera::Main()->skyBottom = kBlack;
    Canvas& canvas = AddWorldCanvas(world.Create("Sign"), {400, 400});
    canvas.Add<Button>("Corner", {.anchor = kTopLeft, .size = {200, 200}});
    Capture();
    EXPECT_EQ(Red(70, 130), 255);
    EXPECT_EQ(Red(130, 130) + Red(70, 70), 0);
    EXPECT_EQ(interface.WidgetAt({30, 90}), nullptr);
}

}  // namespace
}  // namespace railhead::test
