#include <glm/ext/matrix_transform.hpp>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/ribbon.h"
#include "engine/render/studio.h"
#include "engine/view/billboard.h"
#include "engine/view/light_rig.h"
#include "engine/view/scenery.h"
#include "engine/view/vignette.h"

namespace railhead::test {
namespace {

constexpr Colour kGrey = Colour::Hex(0xC8C8C8);
constexpr Colour kRed = Colour::Hex(0xFF0000);
constexpr Colour kBlue = Colour::Hex(0x0000FF);

MATCHER(IsSunlit, "") {
    return arg.r > 180 && arg.r > arg.b;
}

MATCHER(IsShaded, "") {
    return arg.r > 90 && arg.r < 150 && arg.b > arg.r + 20;
}

class ScenePicture : public Studio {
protected:
    /// A floor, and blocks given by their centre and size.
    void AddScenery(std::vector<std::pair<Vec3, Vec3>> blocks) {
        blocks.emplace_back(Vec3(0, kFloor - 0.5f, 0), Vec3(80, 1, 80));
        auto pieces = std::make_shared<SceneryPieces>();
        for (const auto& [centre, size] : blocks) {
            pieces->push_back({cube, glm::scale(glm::translate(Mat4(1), centre), size)});
        }
        world.Create("Scenery").Add<Scenery>().pieces = pieces;
    }

    /// The sun stands at 45 degrees on the left.
    Object& AddSun() {
        Object& rig = world.Create("Sun");
        rig.Add<LightRig>().daylight.towardSun = {-1, 1, 0};
        return rig;
    }
};

TEST_F(ScenePicture, MeshesAreWarmInTheSunAndVioletInTheShade) {
    AddSun();
    Object& block = AddCube({-4, 6, 0}).GetObject();
    for (const float mirror : {1.0f, -1.0f}) {
        block.SetLocalScale({2 * mirror, 2, 2});
        Shoot();
        EXPECT_THAT(PixelAt({-4, 7, 0}), IsSunlit());
        EXPECT_THAT(PixelAt({-3, 6, 0}), IsShaded());
        EXPECT_THAT(PixelAt({4, 7, 0}), Shows(kSky));
    }
    block.SetActive(false);
    Shoot();
    EXPECT_THAT(PixelAt({-4, 7, 0}), Shows(kSky));
}

TEST_F(ScenePicture, MaterialsLookTheSameMergedAndInstanced) {
    cube->parts = {{.indexCount = 12, .material = std::string(kAccentPart)},
                   {.firstIndex = 12, .indexCount = 24}};
    AddCube({-3, 6, 0}, {.tint = kRed, .unlit = true});
    AddCube({0, 6, 0}, {.accent = kBlue, .unlit = true});
    AddCube({3, 6, 0}, {.tint = kRed.WithAlpha(0.5f), .unlit = true});
    AddCube({5, 6, 0}, {.tint = kRed, .additive = true});
    for (int round = 0; round < 2; ++round) {
        Shoot();
        EXPECT_THAT(PixelAt({-3, 6.5f, 0}), Shows(kGrey * kRed));
        EXPECT_THAT(PixelAt({0, 6.5f, 0}), Shows(kGrey * kBlue));
        EXPECT_THAT(PixelAt({0, 6, -0.5f}), Shows(kGrey));
        EXPECT_THAT(PixelAt({3, 6.5f, 0}), Shows(Colour::Hex(0x642000)));
        EXPECT_THAT(PixelAt({5, 6.5f, 0}), Shows(Colour::Hex(0xC84000)));
        for (int copy = 0; copy < 200; ++copy) AddCube({0, 5, 5});
    }
    EXPECT_LE(screen.renderer.Present(world.runtime).drawCalls, 4);
}

TEST_F(ScenePicture, BakedShadowsTurnWithTheRigAndFallOnWhatMoves) {
    Object& rig = AddSun();
    AddScenery({{{0, 7, 0}, {1, 4, 4}}});
    AddCube({2, 5.5f, 1});
    Shoot();
    EXPECT_THAT(PixelAt({3.5f, kFloor, -1}), IsShaded());
    EXPECT_THAT(PixelAt({2, 6, 1}), IsShaded());
    EXPECT_THAT(PixelAt({5.2f, kFloor, -1}), IsSunlit());
    EXPECT_THAT(PixelAt({-3.5f, kFloor, -1}), IsSunlit());
    EXPECT_THAT(PixelAt({0, 9, 0}), IsSunlit());
    EXPECT_LT(PixelAt({-0.3f, kFloor, -2.2f}).r, PixelAt({-0.3f, kFloor, -4}).r - 10) << "the foot of a wall";

    rig.SetRotation(Euler(0, 180, 0));
    Shoot();
    EXPECT_THAT(PixelAt({3.5f, kFloor, -1}), IsSunlit());
    EXPECT_THAT(PixelAt({2, 6, 1}), IsSunlit());
    EXPECT_THAT(PixelAt({-3.5f, kFloor, -1}), IsShaded());
}

TEST_F(ScenePicture, MovingShadowsDoNotPileUpAndEndAtTheShadowDistance) {
    AddSun();
    AddScenery({});
    AddCube({0, 7, 0});
    AddCube({-1, 8, 0});
    AddCube({-5, 6.5f, 0}).shadow = Shadow::Blob;
    Shoot();
    EXPECT_THAT(PixelAt({2, kFloor, 0}), IsShaded());
    EXPECT_LT(PixelAt({-5, kFloor, 0}).r, 160);

    Use<Display>().quality.shadowDistance = 3;
    Shoot();
    EXPECT_THAT(PixelAt({2, kFloor, 0}), IsSunlit());
    EXPECT_THAT(PixelAt({-5, kFloor, 0}), IsSunlit());
}

TEST_F(ScenePicture, ParticlesAndLinesShowUnlessSomethingIsInFront) {
    world.Create("Spark", {-4, 6, 0}).Add<ParticleEffect>([](ParticleEffect& effect) {
        effect.settings.emission.burst = 1;
    });
    Line& line = world.Create("Line").Add<Line>();
    line.points = {{0, 6, 0}, {6, 6, 0}};
    line.width = 0.3f;
    line.startColour = line.endColour = kRed;
    AddCube({3, 6, 0}, {.unlit = true});
    Shoot();
    EXPECT_THAT(PixelAt({-4, 6, 0}), Shows(kWhite));
    EXPECT_THAT(PixelAt({1, 6, 0}), Shows(kRed));
    EXPECT_THAT(PixelAt({3, 6, 0}), Shows(kGrey));
}

TEST_F(ScenePicture, TheVignetteClosesInWithItsSoftness) {
    AddScenery({});
    Vignette& vignette = camera.GetObject().Add<Vignette>();
    Shoot();
    const int centre = Pixel({240, 135}).g;
    const int corner = Pixel({10, 10}).g;
    EXPECT_LT(corner, centre - 15);

    vignette.softness = 0.7f;
    Shoot();
    EXPECT_LT(Pixel({10, 10}).g, corner - 50);
    EXPECT_EQ(Pixel({240, 135}).g, centre);
}

TEST_F(ScenePicture, ScreenshotsCanBeLargerAndTransparent) {
    camera.skyBottom = kBlue;
    AddCube({0, 8, 0}, {.tint = kRed.WithAlpha(0.5f), .unlit = true}).shadow = Shadow::None;
    Shoot();
    EXPECT_THAT(Pixel({5, 1}), Shows(kBlue));
    EXPECT_THAT(Pixel({5, 268}), Shows(kSky));

    const TemporaryFolder folder;
    Use<Display>().RequestScreenshot(folder / "shot.png", {.scale = 4, .transparent = true});
    Use<Display>().RequestScreenshot(folder / "shot.png" / "impossible.png");
    screen.renderer.Present(world.runtime);
    picture = *Picture::DecodePng(*ReadFile(folder / "shot.png"));
    EXPECT_EQ(picture.width, 4 * 480);
    EXPECT_THAT(Pixel({5, 1}), Shows(kClear));
    EXPECT_THAT(PixelAt({0, 8, 0}), Shows((kGrey * kRed).WithAlpha(0.5f)));
    EXPECT_EQ(world.log.TakeErrors("screenshot"), 1);
}

/// Makes the software renderer pass for a graphics card.
struct DisguisedDriver {
    DisguisedDriver() { setenv("force_gl_renderer", "Some card", 1); }
    ~DisguisedDriver() { unsetenv("force_gl_renderer"); }
};

class CardPicture : private DisguisedDriver, public Studio {};

TEST_F(CardPicture, AntiAliasingChangesWhileRunning) {
    AddCube({0, 7, 0}, {.unlit = true}).GetObject().SetRotation(Euler(0, 30, 0));
    for (const int samples : {1, 4, 64, 1}) {
        Use<Display>().quality.antiAliasing = samples;
        Shoot();
        screen.renderer.Present(world.runtime);
        const auto isBlend = [](glm::u8vec4 pixel) { return pixel.r > 20 && pixel.r < 180; };
        EXPECT_EQ(std::ranges::any_of(picture.pixels, isBlend), samples > 1) << samples;
        EXPECT_THAT(PixelAt({0, 7, 0}), Shows(kGrey));
    }
}

TEST(Camera, TheOneEnabledLastProjectsAndTurnsBillboards) {
    World world;
    Camera& first = world.Create("First").Add<Camera>();
    Object& eye = world.Create("Red side", {0, 18, 11});
    eye.SetRotation(Euler(50, 180, 0));
    Camera& camera = eye.Add<Camera>();
    Object& sign = world.Create("Sign");
    sign.Add<Billboard>();
    world.Step();
    EXPECT_LT(Angle(sign.Rotation(), eye.Rotation()), 0.1f);

    const Vec3 point{3, 5, -2};
    const Vec3 seen = camera.WorldToScreen(point);
    EXPECT_LT(seen.x, 640) << "+x is on the left from this side";
    EXPECT_LT(glm::distance(camera.ScreenToRay(seen).AtHeight(5).value(), point), 1e-3f);
    EXPECT_LT(camera.WorldToScreen({0, 18, 20}).z, 0);
    EXPECT_FALSE(camera.ScreenToRay(seen).AtHeight(30));

    eye.SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
}  // namespace railhead::test
