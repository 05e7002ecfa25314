#pragma once

/// Which screen canvas lies on which. A scene's own, such as the HUD, stay below all of these.
namespace railhead::canvas_order {

inline constexpr int kShell = 10;
/// The menu scene's full screens: the customizer, the skin browser, a player's profile.
inline constexpr int kOverShell = 20;
inline constexpr int kPopUp = 900;
inline constexpr int kToast = 1000;

}  // namespace railhead::canvas_order
