#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/model/clip.h"

namespace railhead {

class Animator;

namespace animation {

/// The name of a parameter or a state, and its number once a graph has looked it up.
struct Link {
    static constexpr int kNone = -1;

    Link() = default;
    Link(const char* name) : name(name) {}
    Link(std::string name) : name(std::move(name)) {}

    std::string name;
    int index = kNone;
};

struct Parameter {
    /// A trigger stays set until a transition uses it; in that frame every layer still sees it.
    enum class Kind { Float, Bool, Trigger };

    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
};

/// Holds while a parameter is above the threshold, or while it is not. True counts as 1.
struct Condition {
    Link parameter;
    bool above = true;
    float threshold = 0.5f;
};

inline Condition If(Link flag) {
    return {std::move(flag), true};
}
inline Condition Unless(Link flag) {
    return {std::move(flag), false};
}

struct Transition {
    Link to;
    std::vector<Condition> when;
    /// Seconds in which the new state takes over.
    float fade = 0;
    /// Waits until the state has played through once.
    bool atEnd = false;
};

/// A clip, and the values of its state's blend parameters at which it plays alone.
struct Motion {
    std::shared_ptr<const Clip> clip;
    Vec2 at{};
    /// Filled in by the graph: the clip's track, or null, for each of the graph's slots.
    std::vector<const Track*> tracks;
};

/// A named moment of a state, at a share of its length from 0 to 1.
struct Cue {
    std::string name;
    float phase = 0;
};

struct State {
    std::string name;
    /// None leaves the pose to the layers below. Several are blended and kept in step.
    std::vector<Motion> motions;
    /// The parameters that place the state among its motions; `blendY` may be left out.
    Link blendX;
    Link blendY;
    bool loop = false;
    /// A parameter that multiplies this state's playback speed.
    Link pace;
    /// The world-space velocity at which the state carries the object, given its phase.
    std::function<Vec3(const Animator&, float phase)> rootMotion;
    std::vector<Cue> cues;
    /// The first whose conditions hold is taken.
    std::vector<Transition> transitions;
};

/// A state machine whose pose replaces that of the layers before it.
struct Layer {
    /// The objects it moves, by name; empty for all.
    std::vector<std::string> mask;
    /// It starts in the first.
    std::vector<State> states;
    /// Tried before the state's own. One into the current state uses up its triggers and does nothing else.
    std::vector<Transition> fromAnyState;
};

/// One channel of one of a graph's targets.
struct Slot {
    std::string target;
    Channel channel;
};

}  // namespace animation

/// What an animator plays. It is immutable: make it once with `Assets::Shared`, for every runtime.
class AnimatorGraph {
public:
    struct Plan {
        std::vector<animation::Parameter> parameters;
        std::vector<animation::Layer> layers;
        /// If any are named, a runtime without a window moves only these objects and their ancestors.
        std::vector<std::string> neededForPlay;
    };

    /// Throws std::invalid_argument for a name that leads nowhere, a missing clip or an empty layer.
    explicit AnimatorGraph(Plan plan);

    const std::vector<animation::Parameter>& Parameters() const { return plan_.parameters; }
    const std::vector<animation::Layer>& Layers() const { return plan_.layers; }
    const std::vector<std::string>& NeededForPlay() const { return plan_.neededForPlay; }
    /// Every channel that any clip moves.
    const std::vector<animation::Slot>& Slots() const { return slots_; }

    /// Throws std::invalid_argument when there is none of that name.
    int ParameterIndex(std::string_view name) const;

private:
    void Resolve(animation::Layer& layer);
    void Resolve(animation::Transition& transition, const animation::Layer& layer) const;
    void Resolve(animation::Motion& motion, const animation::Layer& layer);
    std::size_t SlotOf(const Track& track);

    Plan plan_;
    std::vector<animation::Slot> slots_;
};

}  // namespace railhead
