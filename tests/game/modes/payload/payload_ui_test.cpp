/*
 * Checks two pieces of the payload display in a single World without a network: an arrow that
 * turns from the local avatar toward the cart, and a bubble that turns toward the local side's
 * camera. Both must bear being stepped before what they depend on exists, so each test steps
 * first, supplies the missing part and steps again.
 */
#include "game/modes/payload/payload_ui.h"

#include <gmock/gmock.h>

#include "game/match/game_manager.h"
#include "online/rooms/rooms_client.h"
#include "support/world.h"

namespace railhead::test {
namespace {

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the limit allows about half a degree.
bool SameRotation(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

TEST(PayloadArrow, WaitsForTheAvatarAndThenPointsFromItToTheCart) {
    World world;
    Object& cart = world.Create("Cart", {0, 5, 10});
    Object& arrow = world.Create("Arrow");
    arrow.Add<PayloadDirection>().target = cart;
    world.Step();
    Object& managers = world.Create("Managers");
    // Disabled, because it is needed just to hold localPlayer.
    GameManager& game = managers.Add<GameManager>([](GameManager& added) { added.SetEnabled(false); });
    world.Step();
    EXPECT_TRUE(SameRotation(arrow.LocalRotation(), kNoRotation)) << "nobody to point from yet";

    game.localPlayer = world.Create("Avatar", {0, 5, 0});
    world.Step();
    EXPECT_TRUE(SameRotation(arrow.LocalRotation(), Euler(50, 0, 0)));
    cart.SetPosition({10, 5, 0});
    world.Step();
    // The 50 degree tilt stays and the heading goes into z: a cart straight ahead on z gives 0,
    // one to the side on +x gives -90.
    EXPECT_TRUE(SameRotation(arrow.LocalRotation(), Euler(50, 0, -90)));
}

TEST(PayloadBubble, KeepsItsTurnUntilTheLocalSideIsKnownAndThenFacesThatSidesCamera) {
    World world;
    Object& bubble = world.Create("Bubble");
    bubble.SetRotation(Euler(50, 30, 0));
    PayloadUI& display = bubble.Add<PayloadUI>();
    world.Step();
    EXPECT_TRUE(SameRotation(bubble.Rotation(), Euler(50, 30, 0)));

    Rooms().LocalPlayer().SetTeam(Team::Red);
    display.StartAfterTeamJoin();
    world.Step();
    // The tilt of 50 is kept while the turn goes from 30 to 180 for Red.
    EXPECT_TRUE(SameRotation(bubble.Rotation(), Euler(50, 180, 0)));
}

}  // namespace
}  // namespace railhead::test
