#include "engine/render/studio.h"

namespace railhead::test {

std::shared_ptr<Mesh> Cube(glm::u8vec4 colour) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 normal : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        const Vec3 u(normal.y, normal.z, normal.x);
        const Vec3 v = glm::cross(normal, u);
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vec3 corner : {-u - v, u - v, u + v, v - u}) {
            mesh->positions.push_back((normal + corner) / 2.0f);
            mesh->normals.push_back(normal);
            mesh->colours.push_back(colour);
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
    }
    mesh->UpdateBounds();
    return mesh;
}

Studio::Studio() {
    screen.window.Attach(world.runtime);
    camera.GetObject().LookAt({0, kFloor, 0});
    camera.skyTop = camera.skyBottom = kSky;
}

MeshRenderer& Studio::AddCube(Vec3 position, const Material& material, Object* parent) {
    Object& object = parent ? parent->CreateChild("Cube", position) : world.Create("Cube", position);
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = cube;
    renderer.material = material;
    return renderer;
}

void Studio::Shoot(const ScreenshotOptions& options) {
    world.Step();
    picture = screen.renderer.Capture(world.runtime, options);
}

glm::ivec4 Studio::Pixel(Vec2 at) {
    const glm::ivec2 pixel = at * static_cast<float>(picture.width) / world.runtime.GetInput().screenSize.x;
    return picture.pixels.at(static_cast<std::size_t>(picture.height - 1 - pixel.y) * picture.width +
                             pixel.x);
}

}  // namespace railhead::test
