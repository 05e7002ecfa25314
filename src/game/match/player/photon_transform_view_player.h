#pragma once

#include "online/objects/network_behaviour.h"

namespace railhead {

class PlayerHealth;

/// Streams an avatar's position and heading. The other copies glide to where it should be by now.
class PhotonTransformViewPlayer : public NetworkBehaviour {
public:
    /// Puts this copy somewhere else, without a glide and without the jump counting as movement.
    void Teleport(Vec3 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    Ref<PlayerHealth> playerHealth;
    Vec3 m_StoredPosition{};
    Vec3 m_Direction{};
    Vec3 m_NetworkPosition{};
    Quat m_NetworkRotation = kNoRotation;
    /// The gaps as measured at the last record.
    float m_Distance = 0;
    float m_Angle = 0;
    bool m_firstTake = true;
};

}  // namespace railhead
