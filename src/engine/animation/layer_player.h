#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace railhead::animation {

/// A moment of a clip and its share in a layer's pose.
struct Sample {
    const Motion* motion;
    float time;
    float weight;
};

/// One animator's progress through one layer of its graph.
class LayerPlayer {
public:
    explicit LayerPlayer(const Layer& layer);

    /// During a fade, the state that is taking over.
    const State& Current() const { return *playing_.back().state; }
    /// How many times the current state has played through.
    float Phase() const { return playing_.back().phase; }
    /// What the pose is made of, as of the last `Advance`. The weights add up to 1 at most.
    std::span<const Sample> Samples() const { return samples_; }

    void Restart() { Enter(layer_->states.front(), 0); }
    /// False when the layer has no such state.
    bool Play(std::string_view state);
    /// Takes at most one transition, and appends the conditions that it relied on.
    void FollowTransitions(std::span<const float> parameters, std::vector<const Condition*>& used);
    /// Appends the cues that the current state passes.
    void Advance(float seconds, std::span<const float> parameters, std::vector<const Cue*>& passed);
    Vec3 RootVelocity(const Animator& animator) const;

private:
    struct Playing {
        const State* state;
        float phase;
        float weight;
    };

    void Enter(const State& state, float fade);
    void Fade(float seconds);
    /// Adds a state's samples, and tells how many times a second it plays through.
    float Blend(const Playing& playing, std::span<const float> parameters);

    const Layer* layer_;
    /// The current state is the last; those before it are fading out.
    std::vector<Playing> playing_;
    std::vector<Sample> samples_;
    float fade_ = 0;
};

}  // namespace railhead::animation
