/*
 * Steps a small world to check where FollowPlayer puts the camera: at the avatar's x, at a height
 * of its own and a set distance behind on z, moving up and back while the avatar aims. The tests
 * drive it by setting localPlayer and the aim flag directly.
 */
#include "game/match/player/view/follow_player.h"

#include <gmock/gmock.h>

#include "game/match/player/player_move.h"
#include "support/world.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;

class FollowCamera : public testing::Test {
protected:
    test::World world;
    Object& avatar = world.Create("Avatar", {3, 5, 4});
    PlayerMove& move = avatar.Add<PlayerMove>([](PlayerMove& move) { move.ignore = true; });
    Object& camera = world.Create("Camera");
    FollowPlayer& follow = camera.Add<FollowPlayer>();

    /// The camera's height, and how far it is behind the avatar.
    Vec2 Framing() const { return {camera.Position().y, camera.Position().z - avatar.Position().z}; }
};

TEST_F(FollowCamera, WaitsForAnAvatarThenSlidesWithItAtAFixedHeight) {
    world.Step();
    EXPECT_EQ(camera.Position(), Vec3(0));

    follow.localPlayer = avatar;
    avatar.SetPosition({-6, 5.3f, 10});
    world.Step();
    // The height is 18 although the avatar stands at 5.3, and z is 10 - 11.5 = -1.5.
    EXPECT_TRUE(Same(camera.Position(), {-6, 18, -1.5f}));
}

TEST_F(FollowCamera, PullsBackInHalfASecondWhileAimingAndReturnsWhenTheAimDrops) {
    follow.localPlayer = avatar;
    world.Step();
    EXPECT_LT(glm::distance(Framing(), Vec2{18, -11.5f}), 0.01f);

    move.aim = true;
    world.Run(0.25s);
    // Half of the half second has passed, so the height is midway between 18 and 20.
    EXPECT_NEAR(Framing().x, 19, 0.1f);
    world.Run(2s);
    EXPECT_LT(glm::distance(Framing(), Vec2{20, -12.5f}), 0.01f);

    // Dropped before the first zoom ends, then raised and dropped again: the last request wins.
    move.aim = false;
    // Without this step the camera would never see the aim dropped before it is raised again.
    world.Step();
    move.aim = true;
    world.Run(0.1s);
    move.aim = false;
    world.Run(1s);
    EXPECT_LT(glm::distance(Framing(), Vec2{18, -11.5f}), 0.01f);
}

}  // namespace
}  // namespace railhead
