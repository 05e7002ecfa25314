#pragma once

#include "game/modes/pickups/pack.h"

namespace railhead {

/// Refills the ammunition of the player whose own client sees the touch.
class AmmoPack : public Pack {
public:
    static constexpr std::uint8_t kEnable = 3;
    static constexpr std::uint8_t kDisable = 4;

    AmmoPack() : Pack(kEnable, kDisable) {}

private:
    bool GiveTo(Object& toucher) override;
};

}  // namespace railhead
