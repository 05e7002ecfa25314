#pragma once

#include <cstdint>

/// What every damage message names as its cause: a position in the weapon index. Peers rely on the numbers.
namespace railhead::weapon_bytes {

inline constexpr std::uint8_t kAssaultRifle = 0;
inline constexpr std::uint8_t kShotgun = 1;
inline constexpr std::uint8_t kGrenade = 2;
inline constexpr std::uint8_t kFlame = 3;
inline constexpr std::uint8_t kBow = 4;
inline constexpr std::uint8_t kStickyGrenade = 5;
inline constexpr std::uint8_t kRocket = 6;
inline constexpr std::uint8_t kMinigun = 7;
inline constexpr std::uint8_t kUltimateFlame = 8;
inline constexpr std::uint8_t kBurn = 9;
inline constexpr std::uint8_t kOutOfBounds = 10;
inline constexpr std::uint8_t kButtercup = 11;
inline constexpr std::uint8_t kBulldog = 12;
inline constexpr std::uint8_t kAutobow = 13;
inline constexpr std::uint8_t kMelee = 14;
inline constexpr std::uint8_t kSentryGun = 15;
inline constexpr std::uint8_t kMiniSentryGun = 16;
inline constexpr std::uint8_t kAK47 = 17;

}  // namespace railhead::weapon_bytes
