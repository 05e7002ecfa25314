/*
 * Taps on a weapon crate through the real input path: a world point is projected to a pixel,
 * pointer events are pushed there, and the crate's Ref tells whether it survived. The fixture
 * supplies the camera, which must exist before the first tap.
 */
#include "game/modes/pickups/change_weapon_crate.h"

#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/registry.h"
#include "engine/core/input.h"
#include "engine/view/camera.h"
#include "support/world.h"

namespace railhead::test {
namespace {

/// A crate on the floor, seen from above and in front like the follow camera sees the field.
class Crate : public testing::Test {
protected:
    Crate() {
        // The crate lies 9 below and 8 ahead, about 48 degrees down, so a camera pitched 55 has it
        // near the centre of its view.
        Object& eye = world.Create("Camera", {0, 14, -8});
        eye.SetRotation(Euler(55, 0, 0));
        camera = eye.Add<Camera>();
        crate = world.runtime.Instantiate("pickups/ChangeWeaponCrate", {{0, 5, 0}});
        world.Step();
    }

    void Tap(Vec3 at) {
        // Press and release share one pixel and one pointer, so they read as a tap and not a drag.
        const Vec2 pixel(camera->WorldToScreen(at));
        world.runtime.GetInput().Push(PointerEvent{PointerEvent::Kind::Down, 0, pixel});
        world.runtime.GetInput().Push(PointerEvent{PointerEvent::Kind::Up, 0, pixel});
        world.Step(2);
    }

    World world{{.registry = GameRegistry()}};
    Ref<Camera> camera;
    Ref<Object> crate;
};

TEST_F(Crate, GoesWhenItIsTappedAndNotForATapBesideItOrUnderAWidget) {
    Tap({3, 5, 0});
    EXPECT_TRUE(crate) << "a tap on the ground beside it";

    Object& hud = world.Create("Hud");
    kit::Canvas& screen = kit::AddScreen(hud);
    kit::AddGroup(screen, "Cover").catches = ui::Catches::Everything;
    world.Step();
    Tap({0, 5.7f, 0});
    EXPECT_TRUE(crate) << "the press was the widget's";

    // The same tap is repeated with the cover gone, which shows that the cover alone had stopped
    // it. The step lets the removal take effect first.
    hud.Destroy();
    world.Step();
    Tap({0, 5.7f, 0});
    EXPECT_FALSE(crate);
}

}  // namespace
}  // namespace railhead::test
