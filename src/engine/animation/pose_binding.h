#pragma once

#include <span>
#include <vector>

#include "engine/animation/layer_player.h"
#include "engine/core/object.h"

namespace railhead {

/// A behaviour that takes over some animated channels of its object from the transform, as widgets do.
class ChannelOwner {
public:
    virtual bool Owns(Channel channel) const = 0;
    virtual Vec4 Read(Channel channel) const = 0;
    virtual void Write(Channel channel, Vec4 value) = 0;

protected:
    ~ChannelOwner() = default;
};

namespace animation {

/// Ties a graph's slots to objects, and writes the layers' blended pose to them.
///
/// While any clip plays, a channel that no playing clip moves has the value it had when it was bound. While
/// none plays, the objects are left alone.
class PoseBinding {
public:
    /// Targets that do not exist are skipped.
    void Bind(const AnimatorGraph& graph, Object& root);
    void Apply(std::span<const LayerPlayer> layers);
    /// Leaves the objects as they are until a clip plays.
    void Release() { posing_ = false; }

private:
    struct Bound {
        std::size_t slot;
        Channel channel;
        Ref<Object> object;
        /// Empty for a channel of the transform.
        Ref<Behaviour> ownerLife;
        ChannelOwner* owner = nullptr;
        Vec4 rest{};

        Vec4 Read() const;
        void Write(Vec4 value) const;
        Vec4 BlendOver(Vec4 below, std::span<const Sample> samples) const;
    };

    std::vector<Bound> bound_;
    bool posing_ = false;
};

/// `root` itself for an empty name, else the first such descendant that is not about to be destroyed.
Object* FindTarget(Object& root, std::string_view name);

}  // namespace animation
}  // namespace railhead
