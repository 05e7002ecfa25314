/*
 * Checks an animator's plan once, on construction, and turns its names into indices, so that
 * playing needs no searches by name. Each pair of target and channel that a clip may move gets a
 * slot, shared by all layers, and each motion gets a table from slot to track.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace railhead {
namespace {

// Among entries of the same name the first wins. `what` only serves the message.
int IndexOf(const auto& entries, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.name == name; });
    if (found == entries.end()) {
        throw std::invalid_argument(fmt::format("the animator has no {} \"{}\"", what, name));
    }
    return static_cast<int>(found - entries.begin());
}

}  // namespace

AnimatorGraph::AnimatorGraph(Plan plan) : plan_(std::move(plan)) {
    for (animation::Layer& layer : plan_.layers) Resolve(layer);
    // Slots are still being added while layers resolve, so tables made early are too short. If the
    // first clip fills slots 0 to 2 and a later one adds slot 3, the first's table grows here from
    // three entries to four, the last null.
    for (animation::Layer& layer : plan_.layers) {
        for (animation::State& state : layer.states) {
            for (animation::Motion& motion : state.motions) motion.tracks.resize(slots_.size());
        }
    }
}

int AnimatorGraph::ParameterIndex(std::string_view name) const {
    return IndexOf(plan_.parameters, name, "parameter");
}

void AnimatorGraph::Resolve(animation::Layer& layer) {
    if (layer.states.empty()) throw std::invalid_argument("an animator's layer needs a state");

    for (animation::Transition& transition : layer.fromAnyState) Resolve(transition, layer);
    for (animation::State& state : layer.states) {
        for (animation::Link* link : {&state.blendX, &state.blendY, &state.pace}) {
            // A link without a name keeps `kNone`, for which the player uses a default.
            if (!link->name.empty()) link->index = ParameterIndex(link->name);
        }
        for (animation::Transition& transition : state.transitions) Resolve(transition, layer);
        for (animation::Motion& motion : state.motions) {
            if (!motion.clip)
                throw std::invalid_argument(fmt::format("the state \"{}\" lacks a clip", state.name));
            Resolve(motion, layer);
        }
    }
}

void AnimatorGraph::Resolve(animation::Transition& transition, const animation::Layer& layer) const {
    // Only states of the same layer can be reached.
    transition.to.index = IndexOf(layer.states, transition.to.name, "state");
    for (animation::Condition& condition : transition.when) {
        condition.parameter.index = ParameterIndex(condition.parameter.name);
    }
}

void AnimatorGraph::Resolve(animation::Motion& motion, const animation::Layer& layer) {
    for (const Track& track : motion.clip->tracks) {
        // A mask lists exact names: an object below a masked one must be named itself.
        if (!layer.mask.empty() && std::ranges::find(layer.mask, track.target) == layer.mask.end()) continue;
        const std::size_t slot = SlotOf(track);
        motion.tracks.resize(slots_.size());
        // Points into the clip, which the motion's shared pointer keeps alive.
        motion.tracks[slot] = &track;
    }
}

std::size_t AnimatorGraph::SlotOf(const Track& track) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].target == track.target && slots_[i].channel == track.channel) return i;
    }
    slots_.push_back({track.target, track.channel});
    return slots_.size() - 1;
}

}  // namespace railhead
