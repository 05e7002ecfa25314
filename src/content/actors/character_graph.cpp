/*
 * Defines the animator graph that characters share: its parameters, a layer for the whole body,
 * and a masked layer for the chest, head and arms. Both layers read the same parameters, so
 * setting "Roll" starts the dive in the first and lowers the weapon in the second. While running,
 * the motion comes from "H", "V" and "Speed", and the blend of clips from the values that `Gait`
 * writes.
 */
#include "content/actors/character_graph.h"

#include "content/actors/gait.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/assets.h"
#include "engine/model/model.h"

namespace railhead {
namespace {

using animation::If;
using animation::State;
using animation::Transition;
using animation::Unless;

constexpr float kQuickFade = 0.06f;
constexpr float kEasyFade = 0.16f;

std::vector<animation::Parameter> Parameters() {
    using enum animation::Parameter::Kind;
    // The pace starts at 1, which is also the lowest value that `Gait` sets.
    return {
        {"H"},
        {"V"},
        {"Speed"},
        {Gait::kSideways},
        {Gait::kOnward},
        {Gait::kPace, Float, 1},
        // The aim stick and "Punch" are only kept, for the network and the cues' listeners.
        {"r_H"},
        {"r_V"},
        {"r_velocity"},
        {"Punch", Bool},
        {"Aim", Bool},
        {"Roll", Bool},
        {"Melee", Bool},
        {"Killed", Trigger},
        {"Respawn", Trigger},
        {"IdleStanding", Trigger},
    };
}

Vec3 RunVelocity(const Animator& animator, float /*phase*/) {
    // The steering has length 1 or 0, so a diagonal is no faster than a straight run: "H" 1, "V" 1
    // and "Speed" 0.5 give 3 units a second.
    return Gait::Steering(animator) * animator.GetFloat("Speed") * kFullRunSpeed;
}

/// A dive that slows to running speed: 5 units in all.
Vec3 RollVelocity(const Animator& animator, float phase) {
    static const Curve kSpeed{{0, 7}, {0.2f, 9}, {0.65f, 5}, {1, 3}};
    // Follows the way the character faces, so "H" and "V" do not steer a dive. The speed starts at
    // 7, peaks at 9 a fifth of the way through and ends at 3.
    return animator.GetObject().Forward() * kSpeed.Evaluate(phase);
}

State Running(const Model& clips, std::string name, std::vector<Transition> transitions) {
    State state{.name = std::move(name),
                .motions = {{clips.FindClip("Idle")}},
                .blendX = Gait::kSideways,
                .blendY = Gait::kOnward,
                .loop = true,
                .pace = Gait::kPace,
                .rootMotion = RunVelocity,
                .transitions = std::move(transitions)};
    // "Idle" is at the centre of the blend and the eight runs lie on a circle of radius 1 around
    // it, 45 degrees apart, so the clips must stay in this order. The diagonal ones are about 0.71
    // from the centre on both axes. `Gait` gives shorter strides below its full stride speed,
    // which land between "Idle" and a run.
    float heading = 0;
    for (const char* clip : {"RunForward", "RunForwardRight", "RunRight", "RunBackRight", "RunBack",
                             "RunBackLeft", "RunLeft", "RunForwardLeft"}) {
        const Vec3 way = Euler(0, heading, 0) * kForward;
        state.motions.push_back({clips.FindClip(clip), {way.x, way.z}});
        heading += 45;
    }
    return state;
}

animation::Layer WholeBody(const Model& clips) {
    const Transition roll{"Roll", {If("Roll")}, kQuickFade};
    const Transition punch{"Punch", {If("Melee")}, kQuickFade};
    animation::Layer layer;
    layer.states = {
        Running(clips, "TurningBlend", {roll, punch}),
        // The legs run on while the upper body swings.
        Running(clips, "Punch", {roll, {"TurningBlend", {Unless("Melee")}, kQuickFade}}),
        {.name = "Roll",
         .motions = {{clips.FindClip("Roll")}},
         .rootMotion = RollVelocity,
         .cues = {{"FinishRoll", 0.95f}},
         .transitions = {{"TurningBlend", {Unless("Roll")}, kQuickFade}}},
        {.name = "Death", .motions = {{clips.FindClip("Death")}}, .cues = {{"FinishDeath", 1}}},
        {.name = "Respawn",
         .motions = {{clips.FindClip("Respawn")}},
         .rootMotion = RunVelocity,
         .transitions = {roll, punch, {"TurningBlend", {If("Aim")}}, {"TurningBlend", {}, kEasyFade, true}}},
    };
    for (const char* pose : {"IdleStanding", "IdleStanding2", "IdleStanding3"}) {
        layer.states.push_back({.name = pose, .motions = {{clips.FindClip(pose)}}, .loop = true});
    }
    // "Death" has no transitions of its own, so these are the only ways out of it. No transition
    // leads to "IdleStanding2" or "IdleStanding3"; only the first pose has a trigger.
    layer.fromAnyState = {
        {"Death", {If("Killed")}, kQuickFade},
        {"Respawn", {If("Respawn")}},
        {"IdleStanding", {If("IdleStanding")}},
    };
    return layer;
}

/// Shots leave along the weapon. The first comes a frame after "Aim" is set, so raising it takes no time;
/// launchers fire as "Aim" is cleared, so it stays up a moment longer.
animation::Layer UpperBody(const Model& clips) {
    // The two exclusions mirror the ways out of "Raised". Without them, holding "Aim" during a
    // roll would send the layer back and forth between "Lowered" and "Raised".
    const Transition raise{"Raised", {If("Aim"), Unless("Roll"), Unless("Melee")}};
    // "Roll" is excluded for the same reason: `tuckIn` leaves "Swing" while it is set.
    const Transition swing{"Swing", {If("Melee"), Unless("Roll")}, kQuickFade};
    const Transition tuckIn{"Lowered", {If("Roll")}, kQuickFade};
    animation::Layer layer;
    layer.mask = {"Chest", "Head", "WeaponHand", "LeftArm", "LeftForearm", "RightArm", "RightForearm"};
    layer.states = {
        {.name = "Lowered", .transitions = {swing, raise}},
        {.name = "Raised",
         .motions = {{clips.FindClip("Aim")}},
         .transitions = {tuckIn, swing, {"Lingering", {Unless("Aim")}}}},
        {.name = "Lingering",
         .motions = {{clips.FindClip("Aim")}},
         .transitions = {tuckIn, swing, raise, {"Lowered", {}, kEasyFade, true}}},
        {.name = "Swing",
         .motions = {{clips.FindClip("Melee")}},
         .cues = {{"Punch", 0.47f}, {"FinishPunch", 0.95f}},
         .transitions = {tuckIn, {"Lowered", {Unless("Melee")}, kQuickFade}}},
        {.name = "Limp"},
    };
    // "Limp" has no transitions, so after a death the arms stay out of play, even with "Aim" set,
    // until "Respawn" lowers them.
    layer.fromAnyState = {{"Limp", {If("Killed")}, kQuickFade}, {"Lowered", {If("Respawn")}}};
    return layer;
}

}  // namespace

const AnimatorGraph& CharacterGraph(Assets& assets) {
    // One graph serves all characters, so it must hold nothing about a single one; the velocity
    // functions read what they need from the animator they are given.
    return assets.Shared<AnimatorGraph>("character", [&] {
        const Model& clips = assets.Get<Model>("characters/clips");
        return AnimatorGraph({.parameters = Parameters(),
                              .layers = {WholeBody(clips), UpperBody(clips)},
                              .neededForPlay = {"WeaponHand"}});
    });
}

}  // namespace railhead
