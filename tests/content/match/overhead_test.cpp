/*
 * Builds the overhead canvas above a character and checks that it takes the camera's rotation
 * instead of the character's, and that a nickname is shown character for character. The first test
 * turns an object, steps the world so that the canvas follows, and then reads its rotation.
 */
#include <gmock/gmock.h>

#include "content/match/player/avatar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "game/match/player/view/player_name_tag.h"
#include "support/world.h"

namespace railhead::test {
namespace {

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so 0.9999 lets through about 1.6 degrees.
bool Turned(Quat shown, Quat expected) {
    return std::abs(glm::dot(shown, expected)) > 0.9999f;
}

class Overheads : public testing::Test {
protected:
    World world;
    Object& camera = world.Create("Camera", {0, 18, -11.5f});
    Object& character = world.Create("Character", {3, 5, 4});
    // Members initialise in declaration order, so the world and the character must stay above
    // this.
    Overhead overhead = BuildOverhead(character);

    Overheads() {
        camera.SetRotation(Euler(50, 0, 0));
        camera.Add<Camera>();
    }
};

TEST_F(Overheads, FaceTheCameraFromEitherEndWhateverWayTheCharacterTurns) {
    character.SetRotation(Euler(0, 73, 0));
    world.Step();
    EXPECT_TRUE(Turned(overhead.canvas.GetObject().Rotation(), Euler(50, 0, 0)));

    // The Red side's camera looks from the other end.
    camera.SetRotation(Euler(50, 180, 0));
    world.Step();
    EXPECT_TRUE(Turned(overhead.canvas.GetObject().Rotation(), Euler(50, -180, 0)));
    EXPECT_TRUE(Turned(overhead.canvas.GetObject().Rotation(), Euler(50, 180, 0)));
}

TEST_F(Overheads, ShowANameExactlyAsItWasChosen) {
    overhead.name.SetNickNameText("<color=#ff0000>Sheriff</color> <b>");
    EXPECT_EQ(overhead.name.myName, "<color=#ff0000>Sheriff</color> <b>");
    EXPECT_EQ(overhead.name.nickname->ShownText(), "<color=#ff0000>Sheriff</color> <b>");
    EXPECT_FLOAT_EQ(overhead.healthBar.fillAmount, 1);
}

}  // namespace
}  // namespace railhead::test
