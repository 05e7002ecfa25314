#pragma once

#include <cstdint>

namespace railhead {

/// What sets one bow apart from its twin.
struct ArcherProfile {
    std::uint8_t weaponByte = 0;
    /// Integer texts of the title data, normal and ultimate.
    const char* damageKey = "";
    const char* ultimateDamageKey = "";
    /// Fires while the aim stick is held, rather than once when it is let go.
    bool automatic = false;
    /// The bow's reload after each shot.
    float reloadTime = 0.5f;
    /// The automatic bow's first arrow, and the gap between the next ones.
    float firstShot = 0.3f;
    float interval = 0.6f;
    /// Also logged, before anything else, when the model's references are set.
    const char* referencesNote = nullptr;
};

}  // namespace railhead
