#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/render/offscreen.h"
#include "engine/view/camera.h"
#include "engine/view/mesh_renderer.h"
#include "support/world.h"

namespace railhead::test {

/// A cube of width 1 around the origin.
std::shared_ptr<Mesh> Cube(glm::u8vec4 colour = {200, 200, 200, 255});

/// A pixel's channels each lie within 6 of those of `colour`.
MATCHER_P(Shows, colour, "") {
    const Vec4 wanted = Vec4(colour.r, colour.g, colour.b, colour.a) * 255.0f;
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return glm::all(glm::lessThanEqual(glm::abs(Vec4(arg) - wanted), Vec4(6)));
}

/// A runtime with a camera that looks down on the floor's origin, and the means to take its picture.
class Studio : public testing::Test {
protected:
    static constexpr float kFloor = 5;
    static constexpr Colour kSky = Colour::Hex(0x004000);

    Studio();

    MeshRenderer& AddCube(Vec3 position, const Material& material = {}, Object* parent = nullptr);
    /// Runs a frame and keeps its picture.
    void Shoot(const ScreenshotOptions& options = {});
    /// Counted from the bottom left.
    glm::ivec4 Pixel(Vec2 at);
    /// Where the camera sees this point.
    glm::ivec4 PixelAt(Vec3 point) { return Pixel(camera.WorldToScreen(point)); }

    Offscreen screen{{480, 270}};
    World world{{.headless = false}};
    Camera& camera = world.Create("Camera", {0, 14, -8}).Add<Camera>();
    std::shared_ptr<Mesh> cube = Cube();
    Picture picture;
};

}  // namespace railhead::test
