#pragma once

#include "game/modes/pickups/pack.h"

namespace railhead {

/// Heals a hurt player in full, whichever client sees the touch.
class HealthPack : public Pack {
public:
    static constexpr std::uint8_t kEnable = 1;
    static constexpr std::uint8_t kDisable = 2;

    HealthPack() : Pack(kEnable, kDisable) {}

private:
    bool GiveTo(Object& toucher) override;
};

}  // namespace railhead
