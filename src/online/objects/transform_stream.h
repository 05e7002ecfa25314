#pragma once

#include <optional>

#include "online/objects/network_behaviour.h"

namespace railhead {

/// Streams its object's position and rotation. The other copies jump to the first record and glide to each
/// later one in the time until the next.
class TransformStream final : public NetworkBehaviour {
private:
    void OnEnable() override;
    void Update() override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    std::optional<Pose> target_;
    float speed_ = 0;
    float turnSpeed_ = 0;
};

}  // namespace railhead
