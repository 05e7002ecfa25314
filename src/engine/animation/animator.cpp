/*
 * Moves enabled animators on once a frame, in the animation phase. A step undoes the last frame's
 * bone overrides, follows transitions, advances the layers' clips, writes the pose, moves the
 * object and then raises the events. Parameters of every kind sit in one list of floats, in the
 * graph's order, which all layers read. Enabling enrols an animator in its runtime's roster;
 * disabling takes it out and resets it.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/roster.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"

namespace railhead {

/// Steps a runtime's animators between the routines and the late updates.
class Animators final : public System {
public:
    explicit Animators(Runtime& runtime) : runtime_(runtime) {}

    Roster<Animator> running;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        running.ForEach([&](Animator& animator) {
            Guarded(&animator, "animating", [&] { animator.Step(runtime_.GetClock().delta); });
        });
    }

private:
    Runtime& runtime_;
};

void Animator::SetGraph(const AnimatorGraph& graph) {
    graph_ = &graph;
    // Each player keeps a pointer to its layer inside the graph, not a copy of the layer.
    layers_ = std::vector<animation::LayerPlayer>(graph.Layers().begin(), graph.Layers().end());
    bound_ = false;
    Reset();
}

void Animator::Rebind() {
    // Binding reads rest values from the objects, so an override still in place could be taken for
    // a bone's rest.
    UndoOverrides();
    binding_.Bind(Graph(), GetObject());
    bound_ = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = Graph().ParameterIndex(name);
    // One such value would spread through every damped parameter and bone, and stay there.
    parameters_[index] = std::isfinite(value) ? value : 0;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime) {
    // The result hardly depends on the frame rate: with a `dampTime` of 0.2, one frame of 0.2 s
    // and two of 0.1 s both leave 37 % of the way to go.
    const float share = dampTime > 0 ? 1 - std::exp(-GetRuntime().GetClock().delta / dampTime) : 1;
    const float damped = Lerp(GetFloat(name), value, share);
    // Damping alone only creeps closer, so the value jumps to its goal once it is within the
    // tolerance.
    SetFloat(name, std::abs(damped - value) < kVectorTolerance ? value : damped);
}

float Animator::GetFloat(std::string_view name) const {
    return parameters_[Graph().ParameterIndex(name)];
}

void Animator::Play(std::string_view state) {
    for (animation::LayerPlayer& layer : layers_) {
        if (layer.Play(state)) return;
    }
    throw std::invalid_argument(fmt::format("the animator has no state \"{}\"", state));
}

Ref<Object> Animator::FindBone(std::string_view name) const {
    return animation::FindTarget(GetObject(), name);
}

void Animator::OverrideRotation(Object& bone, Quat rotation) {
    // Keeps the rotation from before this call, which for a bone overridden twice is the first
    // override's.
    overrides_.push_back({bone, bone.LocalRotation()});
    bone.SetLocalRotation(rotation);
}

void Animator::OnEnable() {
    GetRuntime().Use<Animators>().running.Add(*this);
    // Posed at once, or a widget shown late in a frame would flash up before its clip has begun.
    if (graph_) Advance(0);
}

void Animator::OnDisable() {
    GetRuntime().Use<Animators>().running.Remove(*this);
    if (graph_) Reset();
}

void Animator::Reset() {
    UndoOverrides();
    binding_.Release();
    parameters_.clear();
    for (const animation::Parameter& parameter : graph_->Parameters())
        parameters_.push_back(parameter.initial);
    for (animation::LayerPlayer& layer : layers_) layer.Restart();
}

void Animator::Step(float seconds) {
    if (!graph_) return;

    // Comes before the new pose is written; undone later, the last frame's rotations would replace
    // the new ones.
    UndoOverrides();
    FollowTransitions();
    Advance(seconds * speed);
    if (applyRootMotion) MoveRoot(seconds * speed);
    overridingBones.Raise();
    // By index, because a handler may restart this animator, which empties the list.
    for (std::size_t i = 0; i < passedCues_.size(); ++i) cuePassed.Raise(passedCues_[i]->name);
}

void Animator::FollowTransitions() {
    usedConditions_.clear();
    for (animation::LayerPlayer& layer : layers_) layer.FollowTransitions(parameters_, usedConditions_);
    // Only triggers are spent, and only after the last layer has chosen. Floats and bools keep
    // their values.
    for (const animation::Condition* condition : usedConditions_) {
        const int index = condition->parameter.index;
        if (graph_->Parameters()[index].kind == animation::Parameter::Kind::Trigger) parameters_[index] = 0;
    }
}

void Animator::Advance(float seconds) {
    // Targets are looked up at the first pose after `SetGraph`, not in it, so objects added in
    // between are found.
    if (!bound_) Rebind();
    passedCues_.clear();
    for (animation::LayerPlayer& layer : layers_) layer.Advance(seconds, parameters_, passedCues_);
    binding_.Apply(layers_);
}

void Animator::MoveRoot(float seconds) {
    Vec3 velocity{};
    for (const animation::LayerPlayer& layer : layers_) velocity += layer.RootVelocity(*this);
    if (IsZero(velocity)) return;

    if (const Ref<CharacterController> controller = GetObject().Get<CharacterController>()) {
        controller->Move(velocity * seconds);
    } else {
        GetObject().SetPosition(GetObject().Position() + velocity * seconds);
    }
}

void Animator::UndoOverrides() {
    // Newest first, so that a bone overridden twice ends at its animated rotation and not at the
    // first override's.
    for (; !overrides_.empty(); overrides_.pop_back()) {
        const Override& last = overrides_.back();
        if (last.bone) last.bone->SetLocalRotation(last.animated);
    }
}

const AnimatorGraph& Animator::Graph() const {
    if (!graph_) throw std::logic_error("the animator has no graph yet");
    return *graph_;
}

}  // namespace railhead
