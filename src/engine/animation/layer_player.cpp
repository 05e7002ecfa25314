/*
 * Plays one layer as a short list of weighted states, the last being current and the others fading
 * out. `FollowTransitions` may enter a state; `Advance` then shifts the weights, moves the phases,
 * and fills the samples from which the pose is built. The list is never empty once constructed,
 * and its weights add up to 1.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>

namespace railhead::animation {
namespace {

constexpr std::size_t kMostStatesAtOnce = 4;
constexpr float kNegligibleWeight = 1e-3f;
// Keeps a clip of no length from causing a division by zero.
constexpr float kShortestClip = 1e-3f;

float ValueOf(const Link& parameter, std::span<const float> parameters, float otherwise) {
    return parameter.index == Link::kNone ? otherwise : parameters[parameter.index];
}

// A value equal to the threshold counts as not above it.
bool Holds(const Condition& condition, std::span<const float> parameters) {
    return (parameters[condition.parameter.index] > condition.threshold) == condition.above;
}

/// 1 at the motion's own place, falling to 0 on the way to any other's. For motions in a row this is linear
/// interpolation, and it works as well for motions spread over a plane.
float Influence(const Motion& motion, const State& state, Vec2 point) {
    // With motions at 0, 2 and 6 in a row and the point at 3, the one at 2 gets 0.75, the one at 6
    // gets 0.25, and the one at 0 falls below zero and drops out.
    float influence = 1;
    for (const Motion& other : state.motions) {
        const Vec2 way = other.at - motion.at;
        // Skips the motion itself and any other at the same place, where the division would be by
        // zero.
        if (IsZero(way)) continue;
        influence = std::min(influence, 1 - glm::dot(point - motion.at, way) / glm::dot(way, way));
        if (influence < kNegligibleWeight) return 0;
    }
    return influence;
}

/// Whether a step from one phase to the next takes in the cue. A cue at the very end counts on arrival.
bool Passes(const Cue& cue, const State& state, float from, float to) {
    // A cue at 0 passes as the state sets off, which neither test below would notice. A step of no
    // length leaves it for the next one.
    if (from == 0 && cue.phase == 0) return to > 0;
    // Phases go on past 1 in a loop: from 0.9 to 1.3, a cue at 0.25 passes because the floor rises
    // from 0 to 1.
    if (state.loop) return std::floor(to - cue.phase) > std::floor(from - cue.phase);
    return from < cue.phase && cue.phase <= to;
}

}  // namespace

LayerPlayer::LayerPlayer(const Layer& layer) : layer_(&layer) {
    std::size_t mostMotions = 0;
    for (const State& state : layer.states) mostMotions = std::max(mostMotions, state.motions.size());
    // Room for the most that can play at once, so that neither list has to grow during play.
    playing_.reserve(kMostStatesAtOnce);
    samples_.reserve(kMostStatesAtOnce * mostMotions);
    Restart();
}

bool LayerPlayer::Play(std::string_view state) {
    const auto found = std::ranges::find(layer_->states, state, &State::name);
    if (found == layer_->states.end()) return false;
    Enter(*found, 0);
    return true;
}

void LayerPlayer::Enter(const State& state, float fade) {
    if (fade <= 0) playing_.clear();
    // Makes room by dropping the state with the least weight, and scales the rest back up to a sum
    // of 1. The least of four is at most a quarter, so the divisor stays well above zero.
    if (playing_.size() == kMostStatesAtOnce) {
        const auto faintest = std::ranges::min_element(playing_, {}, &Playing::weight);
        const float remainder = 1 - faintest->weight;
        playing_.erase(faintest);
        for (Playing& playing : playing_) playing.weight /= remainder;
    }
    // During a fade the new state starts at no weight and gains its share in `Fade`.
    playing_.push_back({.state = &state, .phase = 0, .weight = playing_.empty() ? 1.0f : 0.0f});
    fade_ = fade;
}

void LayerPlayer::FollowTransitions(std::span<const float> parameters, std::vector<const Condition*>& used) {
    const auto take = [&](const Transition& transition) {
        const auto holds = [&](const Condition& condition) { return Holds(condition, parameters); };
        if ((transition.atEnd && Phase() < 1) || !std::ranges::all_of(transition.when, holds)) return false;
        for (const Condition& condition : transition.when) used.push_back(&condition);
        return true;
    };

    for (const Transition& transition : layer_->fromAnyState) {
        const State& next = layer_->states[transition.to.index];
        // `take` must be called first, for it records the conditions. With the operands swapped, a
        // trigger leading to the current state would stay set.
        if (take(transition) && &next != &Current()) return Enter(next, transition.fade);
    }
    for (const Transition& transition : Current().transitions) {
        if (take(transition)) return Enter(layer_->states[transition.to.index], transition.fade);
    }
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters, std::vector<const Cue*>& passed) {
    // Comes before `Blend`, which multiplies the weights into the samples.
    Fade(seconds);
    samples_.clear();
    const float before = Phase();
    for (Playing& playing : playing_) {
        const std::size_t first = samples_.size();
        // `Blend` adds the samples without times, since the phase depends on the rate that it
        // returns.
        playing.phase += seconds * Blend(playing, parameters) * ValueOf(playing.state->pace, parameters, 1);

        // The phase itself is not wrapped, as `atEnd` and the cues rely on its count. At phase
        // 2.25, a looping clip of 2 s is sampled at 0.5 s, while one that does not loop stays at
        // its end.
        const float share = playing.state->loop ? glm::fract(playing.phase) : Clamp01(playing.phase);
        for (Sample& sample : std::span(samples_).subspan(first))
            sample.time = share * sample.motion->clip->duration;
    }
    for (const Cue& cue : Current().cues) {
        if (Passes(cue, Current(), before, Phase())) passed.push_back(&cue);
    }
}

void LayerPlayer::Fade(float seconds) {
    if (playing_.size() == 1) return;

    const float before = playing_.back().weight;
    // Time running backwards still completes a fade. With a fade of 0.2 s, a step of 0.05 s takes
    // the new state from 0.5 to 0.75 and halves the others' weights. `fade_` is above zero
    // whenever two states play.
    const float after = before + std::abs(seconds) / fade_;
    if (after >= 1) playing_.erase(playing_.begin(), playing_.end() - 1);
    for (Playing& playing : playing_) playing.weight *= (1 - after) / (1 - before);
    playing_.back().weight = std::min(after, 1.0f);
}

float LayerPlayer::Blend(const Playing& playing, std::span<const float> parameters) {
    const State& state = *playing.state;
    const Vec2 point{ValueOf(state.blendX, parameters, 0), ValueOf(state.blendY, parameters, 0)};
    const std::size_t first = samples_.size();
    float total = 0;
    float rate = 0;
    for (const Motion& motion : state.motions) {
        const float influence = Influence(motion, state, point);
        if (influence == 0) continue;
        samples_.push_back({.motion = &motion, .weight = influence});
        total += influence;
        // Averages plays per second, not lengths: clips of 1 s and 0.5 s in equal parts play 1.5
        // times a second, both at the same phase.
        rate += influence / std::max(motion.clip->duration, kShortestClip);
    }
    for (Sample& sample : std::span(samples_).subspan(first)) sample.weight *= playing.weight / total;
    // A state without clips lasts a second.
    return total > 0 ? rate / total : 1;
}

Vec3 LayerPlayer::RootVelocity(const Animator& animator) const {
    Vec3 velocity{};
    for (const Playing& playing : playing_) {
        const auto& rootMotion = playing.state->rootMotion;
        // Fading states still carry the object by their weight. A looping state's function gets
        // phases above 1.
        if (rootMotion) velocity += playing.weight * rootMotion(animator, playing.phase);
    }
    return velocity;
}

}  // namespace railhead::animation
