/*
 * Drives an Animator through small graphs built in code and reads the result from object positions
 * or a widget's opacity. The clips only hold or slide an x value, so the arm's x tells which clips
 * are mixed and in what shares. A test builds a Puppet, sets parameters or plays a state, steps
 * the world and compares. The expected numbers rest on sixty steps to a second.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/ui/widget.h"
#include "support/world.h"

namespace railhead::test {
namespace {

using animation::If;
using animation::Unless;
using Kind = animation::Parameter::Kind;

/// One second in which "Arm" and "Leg" go from one x to another.
std::shared_ptr<const Clip> Slide(float from, float to) {
    Clip clip{.duration = 1};
    for (const char* target : {"Arm", "Leg"}) {
        // Both targets get the same two keys, at 0 and 1 second, with x in the first of the four
        // components.
        clip.tracks.push_back({target, Channel::Position, {0, 1}, {{from, 0, 0, 0}, {to, 0, 0, 0}}});
    }
    return std::make_shared<const Clip>(clip);
}

std::shared_ptr<const Clip> Hold(float x) {
    return Slide(x, x);
}

/// An object with an "Arm", a "Hand" one unit ahead of that, and a "Leg".
struct Puppet {
    // The members below are set up before this body runs, so the children already exist when the
    // graph is bound.
    explicit Puppet(AnimatorGraph::Plan plan) : graph(std::move(plan)) { animator.SetGraph(graph); }

    float ArmX() const { return arm.LocalPosition().x; }

    // Declared before the world, so it is built first and destroyed after everything in the world.
    const AnimatorGraph graph;
    World world;
    Object& root = world.Create("Puppet");
    Object& arm = root.CreateChild("Arm");
    Object& hand = arm.CreateChild("Hand", kForward);
    Object& leg = root.CreateChild("Leg");
    Animator& animator = root.Add<Animator>();
};

TEST(Animator, BlendsBetweenTheNearestMotionsAndHoldsBeyondThem) {
    // Four motions at blend points: 0 at the origin, 10 and 50 further along X, and -8 along Y.
    const animation::State state{
        .motions = {{Hold(0), {0, 0}}, {Hold(10), {1, 0}}, {Hold(50), {2, 0}}, {Hold(-8), {0, 1}}},
        .blendX = "X",
        .blendY = "Y"};
    Puppet puppet({.parameters = {{"X"}, {"Y"}}, .layers = {{.states = {state}}}});

    // Each case is X, Y and the arm's expected x. An X of 1.5 lies halfway between 10 and 50 and
    // gives 30, while 9 is past the last motion and holds 50. A NaN for X with Y at 1 must still
    // give the -8 of the motion at (0, 1).
    const Vec3 cases[] = {{0.25f, 0, 2.5f}, {1.5f, 0, 30}, {9, 0, 50},
                          {-1, 0, 0},       {0, 0.5f, -4}, {NAN, 1, -8}};
    for (const Vec3& expected : cases) {
        puppet.animator.SetFloat("X", expected.x);
        puppet.animator.SetFloat("Y", expected.y);
        puppet.world.Step();
        EXPECT_NEAR(puppet.ArmX(), expected.z, 1e-4f);
    }
}

TEST(Animator, DampingTakesAsLongAtAnyFrameRate) {
    // Both runs last 0.1 seconds, equal to the damping time, so each must cover 1 - 1/e of the
    // way, about 0.632, whether in 3 steps or 30.
    for (const int frames : {3, 30}) {
        Puppet puppet({.parameters = {{"Speed"}}});
        for (int frame = 0; frame < frames; ++frame) {
            puppet.world.runtime.RunFrame(0.1 / frames);
            puppet.animator.SetFloat("Speed", 1, 0.1f);
        }
        EXPECT_NEAR(puppet.animator.GetFloat("Speed"), 0.632f, 0.001f);
    }
}

TEST(Animator, AnInterruptedFadeTurnsBackWithoutAJump) {
    Puppet puppet(
        {.parameters = {{"Up", Kind::Bool}},
         .layers = {
             {.states = {
                  {.name = "Low", .motions = {{Hold(0)}}, .transitions = {{"High", {If("Up")}, 1}}},
                  {.name = "High", .motions = {{Hold(10)}}, .transitions = {{"Low", {Unless("Up")}, 1}}},
              }}}});

    puppet.animator.SetBool("Up", true);
    // Thirty steps are half of the one-second fade, so the arm is halfway from 0 to 10. The target
    // already counts as the current state.
    puppet.world.Step(30);
    EXPECT_EQ(puppet.animator.CurrentState(), "High");
    EXPECT_NEAR(puppet.ArmX(), 5, 0.01f);

    for (int flip = 0; flip < 9; ++flip) {
        const float before = puppet.ArmX();
        // Even flips clear "Up" and odd ones set it, so the first flip already reverses the fade,
        // and the ninth leaves it heading for "Low".
        puppet.animator.SetBool("Up", flip % 2 == 1);
        puppet.world.Step();
        // One step of a one-second fade over 10 units moves the arm about 0.17, so 0.5 lets that
        // pass but catches a jump to either end.
        EXPECT_NEAR(puppet.ArmX(), before, 0.5f);
    }
    // Longer than a whole fade, so whatever blend is left has run out and the value is exact.
    puppet.world.Run(1.1s);
    EXPECT_EQ(puppet.ArmX(), 0);
}

TEST(Animator, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Puppet puppet(
        {.parameters = {{"Go", Kind::Trigger}},
         .layers = {{.states = {
                         {.name = "Busy", .motions = {{Hold(0)}}, .transitions = {{"Ready", {}, 0, true}}},
                         {.name = "Ready", .transitions = {{"Done", {If("Go")}}}},
                         {.name = "Done", .transitions = {{"Busy", {If("Go")}}}},
                     }}}});

    puppet.animator.SetTrigger("Go");
    puppet.world.Run(0.9s);
    EXPECT_EQ(puppet.animator.CurrentState(), "Busy");
    puppet.world.Run(0.5s);
    // After 1.4 seconds "Busy" has ended and "Ready" has used up "Go". "Done" asks for "Go" too,
    // so a trigger that was not used up would have sent it on to "Busy".
    EXPECT_EQ(puppet.animator.CurrentState(), "Done");
    EXPECT_THROW(puppet.animator.SetTrigger("Typo"), std::invalid_argument);
    EXPECT_THROW(puppet.animator.Play("Typo"), std::invalid_argument);
}

TEST(Animator, ALayerMovesOnlyWhatItsMaskNamesAndOnlyWhileItHasAClip) {
    Puppet puppet({.layers = {{.states = {{.motions = {{Hold(1)}}}}},
                              {.mask = {"Arm"}, .states = {{"Off"}, {"On", {{Hold(7)}}}}}}});

    // The state is found by name alone, although it belongs to the second layer.
    puppet.animator.Play("On");
    puppet.world.Step();
    EXPECT_EQ(puppet.ArmX(), 7);
    // The clip played by "On" moves the leg as well, but the mask names only the arm, so the leg
    // keeps the 1 of the first layer.
    EXPECT_EQ(puppet.leg.LocalPosition().x, 1);

    puppet.animator.Play("Off");
    puppet.world.Step();
    // "Off" has no clip, so the layer below shows through again.
    EXPECT_EQ(puppet.ArmX(), 1);
}

TEST(Animator, SpeedScalesClipsAndCuesComeOncePerLoop) {
    Puppet puppet({.layers = {{.states = {{.motions = {{Slide(0, 10)}},
                                           .loop = true,
                                           .cues = {{"Start", 0}, {"Middle", 0.5f}}}}}}});
    std::vector<std::string> cues;
    puppet.animator.cuePassed.Subscribe(puppet.root, [&](std::string_view cue) { cues.emplace_back(cue); });

    puppet.animator.speed = 2;
    // 36 steps are 0.6 seconds, or 1.2 seconds of clip at double speed. That is one whole loop
    // plus 0.2, which puts the arm at 2 and passes "Start" a second time but not "Middle".
    puppet.world.Step(36);

    EXPECT_NEAR(puppet.ArmX(), 2, 0.01f);
    EXPECT_THAT(cues, testing::ElementsAre("Start", "Middle", "Start"));
}

TEST(Animator, RestartsWhenActivatedAndLeavesObjectsAloneWithoutAClip) {
    Puppet puppet({.layers = {{.states = {{"Waiting"}, {"Sliding", {{Slide(3, 10)}}}}}}});
    puppet.animator.Play("Sliding");
    puppet.world.Run(2s);
    // The clip does not loop, so after its one second the arm stays at the last key.
    ASSERT_EQ(puppet.ArmX(), 10);

    puppet.root.SetActive(false);
    puppet.arm.SetLocalPosition({-1, 0, 0});
    puppet.root.SetActive(true);
    // Activation starts again at the first state, "Waiting". It has no clip, so the arm must keep
    // the position set by hand.
    puppet.world.Step(2);
    EXPECT_EQ(puppet.ArmX(), -1);

    puppet.root.SetActive(false);
    puppet.animator.Play("Sliding");
    puppet.root.SetActive(true);
    // No step has run since the activation, so the first pose must be applied during the
    // activation itself.
    EXPECT_EQ(puppet.ArmX(), 3);
}

TEST(Animator, FadesAWidgetInEachTimeItIsShown) {
    const Clip fadeIn{.duration = 1, .tracks = {{"", Channel::Opacity, {0, 1}, {Vec4(0), Vec4(1)}}}};
    Puppet puppet({.layers = {{.states = {{.motions = {{std::make_shared<Clip>(fadeIn)}}}}}}});
    ui::Widget& widget = puppet.root.Add<ui::Widget>();

    for (int showing = 0; showing < 2; ++showing) {
        widget.SetVisible(false);
        widget.SetVisible(true);
        // Checked before any step: the opacity must be 0 as soon as the widget shows, or it would
        // appear for a frame as it was left. In the second round that would be about 0.5.
        EXPECT_EQ(widget.opacity, 0);
        puppet.world.Step(30);
        EXPECT_NEAR(widget.opacity, 0.5f, 0.01f);
    }
}

TEST(Animator, AnOverrideCarriesWhatHangsOnTheBoneAndDoesNotAddUp) {
    Puppet puppet({.layers = {{.states = {{.motions = {{Hold(0)}}}}}}});
    puppet.animator.overridingBones.Subscribe(puppet.root, [&] {
        // Multiplies the arm's present rotation, so the result is right only if the previous
        // frame's override has been undone first.
        puppet.animator.OverrideRotation(puppet.arm, puppet.arm.LocalRotation() * Euler(0, 90, 0));
    });

    puppet.world.Step(3);
    // The hand is one unit ahead of the arm, so a quarter turn carries it to the right. If the
    // turns added up, three steps would make 270 degrees and put it on the left.
    EXPECT_TRUE(Same(puppet.hand.Position(), kRight));

    puppet.animator.overridingBones.Clear();
    puppet.world.Step();
    // The clip has no rotation track, yet the arm must turn back once nothing overrides it.
    EXPECT_TRUE(Same(puppet.hand.Position(), kForward));
}

TEST(Animator, RebindsToTheBoneThatReplacesADestroyedOne) {
    Puppet puppet({.layers = {{.states = {{.motions = {{Hold(4)}}}}}}});
    puppet.world.Step();

    puppet.arm.Destroy();
    const Object& newArm = puppet.root.CreateChild("Arm");
    // Destruction waits for the end of the frame, so the old arm still exists here beside the new
    // one of the same name. The two steps let it go before the result is read.
    puppet.animator.Rebind();
    puppet.world.Step(2);

    EXPECT_EQ(newArm.LocalPosition().x, 4);
}

TEST(Animator, RootMotionStopsAtAWallOnlyWithACharacterController) {
    // Root motion is a velocity: 6 units a second add up to 6 units in sixty steps.
    const auto forward = [](const Animator&, float) { return kForward * 6.0f; };
    Puppet puppet({.layers = {{.states = {{.rootMotion = forward}}}}});
    puppet.world.Create("Wall", {0, 0, 3}).Add<BoxCollider>().SetSize({10, 10, 1});

    puppet.world.Step(60);
    // The wall's near face is at 2.5, so the bare object has passed straight through it.
    EXPECT_NEAR(puppet.root.Position().z, 6, 0.01f);

    puppet.root.SetPosition({});
    puppet.root.Add<CharacterController>().SetRadius(0.5f);
    puppet.world.Step(60);
    // With the controller the centre stops one radius before the face: 2.5 - 0.5 = 2.
    EXPECT_NEAR(puppet.root.Position().z, 2, 0.1f);

    puppet.root.SetPosition({});
    puppet.animator.applyRootMotion = false;
    puppet.world.Step();
    EXPECT_EQ(puppet.root.Position().z, 0);
}

}  // namespace
}  // namespace railhead::test
