#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace railhead {

/// Plays a graph on its object and on the objects below it, which clips name: a character's bones, or
/// widgets.
///
/// Being disabled or deactivated sends it back to its first states and initial parameters. Whatever is set or
/// played after that holds when it runs again. An unknown parameter or state is a bug, and throws.
class Animator final : public Behaviour {
public:
    /// Multiplies time, for root motion too.
    float speed = 1;
    /// Whether states carry the object, through its character controller if it has one.
    bool applyRootMotion = true;
    /// Raised every frame after the pose and the root motion, for handlers to call `OverrideRotation`.
    Event<> overridingBones;
    Event<std::string_view> cuePassed;

    /// The graph must outlive the animator.
    void SetGraph(const AnimatorGraph& graph);
    /// Looks the clips' targets up anew, after the model below the object was replaced.
    void Rebind();

    void SetFloat(std::string_view name, float value);
    /// Moves toward `value` by one frame's worth; called every frame, it covers 63 % of the way in
    /// `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Starts a state from its beginning, without a fade, on the first layer that has it.
    void Play(std::string_view state);
    /// During a fade, the state that is taking over.
    std::string_view CurrentState(std::size_t layer = 0) const { return layers_.at(layer).Current().name; }

    /// An object below this one that is not about to be destroyed.
    Ref<Object> FindBone(std::string_view name) const;
    /// Sets a bone's local rotation for this frame only.
    void OverrideRotation(Object& bone, Quat rotation);

private:
    friend class Animators;

    struct Override {
        Ref<Object> bone;
        Quat animated;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    void Step(float seconds);
    void FollowTransitions();
    void Advance(float seconds);
    void MoveRoot(float seconds);
    void UndoOverrides();
    const AnimatorGraph& Graph() const;

    const AnimatorGraph* graph_ = nullptr;
    std::vector<float> parameters_;
    std::vector<animation::LayerPlayer> layers_;
    animation::PoseBinding binding_;
    std::vector<Override> overrides_;
    std::vector<const animation::Condition*> usedConditions_;
    std::vector<const animation::Cue*> passedCues_;
    bool bound_ = false;
};

}  // namespace railhead
