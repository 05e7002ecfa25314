/*
 * Writes the layers' blended samples to the objects that clips name. `Bind` finds an object for
 * each slot, and a behaviour that owns the channel if there is one, and remembers the value at
 * rest. `Apply` starts from that value and lays each layer over the result so far, so later layers
 * cover earlier ones.
 */
#include "engine/animation/pose_binding.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace railhead::animation {
namespace {

// An ancestor of a needed object counts too, since moving it carries the needed one along.
bool AffectsPlay(const Object& target, const AnimatorGraph& graph, Object& root) {
    return graph.NeededForPlay().empty() || std::ranges::any_of(graph.NeededForPlay(), [&](const auto& name) {
               const Object* needed = FindTarget(root, name);
               return needed && needed->IsWithin(target);
           });
}

}  // namespace

// Searches depth first, so a match deep below one child wins over a later sibling of that name. An
// empty name means the root, and whatever hangs below a doomed object is passed over too.
Object* FindTarget(Object& root, std::string_view name) {
    if (name.empty()) return &root;
    for (Object* child : root.Children()) {
        if (child->IsDoomed()) continue;
        if (Object* found = child->name == name ? child : FindTarget(*child, name)) return found;
    }
    return nullptr;
}

void PoseBinding::Bind(const AnimatorGraph& graph, Object& root) {
    // The earlier bindings are kept until the end, because their rest values are carried over.
    const std::vector<Bound> earlier = std::exchange(bound_, {});
    const bool headless = root.GetRuntime().IsHeadless();
    for (std::size_t index = 0; index < graph.Slots().size(); ++index) {
        const Slot& slot = graph.Slots()[index];
        Object* target = FindTarget(root, slot.target);
        // A target that the model lacks is left out without an error.
        if (!target || (headless && !AffectsPlay(*target, graph, root))) continue;

        Bound bound{.slot = index, .channel = slot.channel, .object = target};
        for (const auto& behaviour : target->Behaviours()) {
            auto* owner = dynamic_cast<ChannelOwner*>(behaviour.get());
            if (!owner || !owner->Owns(slot.channel)) continue;
            bound.owner = owner;
            // `owner` is a plain pointer, so this second reference is what tells later whether the
            // behaviour still exists. If several own the channel, the last one is used.
            bound.ownerLife = behaviour.get();
        }
        // What was bound before is in the middle of a clip now, not at rest.
        const auto known = std::ranges::find_if(earlier, [&](const Bound& other) {
            return other.object == target && other.channel == slot.channel;
        });
        bound.rest = known == earlier.end() ? bound.Read() : known->rest;
        bound_.push_back(std::move(bound));
    }
}

void PoseBinding::Apply(std::span<const LayerPlayer> layers) {
    const bool playing =
        std::ranges::any_of(layers, [](const auto& layer) { return !layer.Samples().empty(); });
    // One more pass after the last clip brings everything to rest.
    if (!std::exchange(posing_, playing) && !playing) return;

    for (const Bound& bound : bound_) {
        if (!bound.object) continue;
        Vec4 value = bound.rest;
        // The order matters: what one layer returns is what the next one lets show through.
        for (const LayerPlayer& layer : layers) value = bound.BlendOver(value, layer.Samples());
        bound.Write(value);
    }
}

Vec4 PoseBinding::Bound::BlendOver(Vec4 below, std::span<const Sample> samples) const {
    Vec4 sum{};
    float covered = 0;
    const auto add = [&](Vec4 value, float weight) {
        // A quaternion and its negative are the same rotation; they must not cancel out.
        const bool opposed = channel == Channel::Rotation && glm::dot(sum, value) < 0;
        sum += value * (opposed ? -weight : weight);
        covered += weight;
    };

    for (const Sample& sample : samples) {
        // A clip without a track for this slot adds nothing, and its share goes to the value
        // below.
        if (const Track* track = sample.motion->tracks[slot]) add(track->Sample(sample.time), sample.weight);
    }
    if (covered == 0) return below;
    // Samples that cover 0.75 leave 0.25 for the layers below, or for the rest value under the
    // first layer. That is how a layer fades in from a state without clips.
    add(below, 1 - covered);
    // A weighted sum of different unit quaternions is shorter than 1, and so no rotation yet.
    return channel == Channel::Rotation ? glm::normalize(sum) : sum;
}

Vec4 PoseBinding::Bound::Read() const {
    if (owner) return owner->Read(channel);
    const Quat rotation = object->LocalRotation();
    switch (channel) {
        case Channel::Position:
            return {object->LocalPosition(), 0};
        case Channel::Rotation:
            // Stored as x, y, z, w, whereas `Quat` is constructed with w first; `Write` turns the
            // order back.
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        case Channel::Scale:
            return {object->LocalScale(), 0};
        // An object has no opacity of its own here: without an owner it reads as 1, and writing it
        // does nothing.
        case Channel::Opacity:
            break;
    }
    return Vec4(1);
}

void PoseBinding::Bound::Write(Vec4 value) const {
    // Tests the reference and not `owner`, which would still be set after its behaviour had gone.
    if (ownerLife) return owner->Write(channel, value);
    switch (channel) {
        case Channel::Position:
            return object->SetLocalPosition(value);
        case Channel::Rotation:
            return object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Channel::Scale:
            return object->SetLocalScale(value);
        case Channel::Opacity:
            return;
    }
}

}  // namespace railhead::animation
