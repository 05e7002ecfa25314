#pragma once

#include <cstdint>

#include "online/objects/network_behaviour.h"

namespace railhead {

class Animator;

/// Streams an avatar's animator parameters in six bytes.
class PhotonAnimatorViewCustom : public NetworkBehaviour {
public:
    /// Hundredths from 0 to 2.55; anything else wraps.
    static std::uint8_t FloatToByte(float value);
    static float ByteToFloat(std::uint8_t value);
    /// Hundredths from -1 to 1.55; anything else wraps.
    static std::uint8_t FloatToByteRange(float value);
    static float ByteToFloatRange(std::uint8_t value);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    Ref<Animator> m_Animator;
    float previousSpeed = 0;
    float currentSpeed = 0;
};

}  // namespace railhead
