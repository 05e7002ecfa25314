#pragma once

/// The tags by which the rules recognise what they have hit or entered.
namespace railhead::tags {

inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kDestroyable = "Destroyable";
inline constexpr const char* kGround = "ground";
inline constexpr const char* kMapBounds = "MapBounds";
/// The zone around the cart; `kCartModel` is its body.
inline constexpr const char* kCart = "cart";
inline constexpr const char* kCartModel = "CartModel";
inline constexpr const char* kReplenisher = "Replenisher";
inline constexpr const char* kReplenisherDamageCollider = "ReplenisherDamageCollider";
inline constexpr const char* kMiniReplenisher = "MiniReplenisher";
inline constexpr const char* kAlphaDrop = "AlphaDrop";
inline constexpr const char* kDoubleTap = "DoubleTap";
/// A coin counter that sits in a bar of tabs, and is never dimmed with them.
inline constexpr const char* kCoinsUI = "CoinsUI";

}  // namespace railhead::tags
