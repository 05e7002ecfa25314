#pragma once

namespace railhead::scenes {

/// What a client starts in; it only decides which scene comes next.
inline constexpr char kStartup[] = "Startup";
inline constexpr char kLanguage[] = "Language";
inline constexpr char kPreload[] = "Preload";
inline constexpr char kLogin[] = "Login";
inline constexpr char kMatchMaking[] = "MatchMaking";
inline constexpr char kPromo[] = "Promo";

inline constexpr char kWestland[] = "Westland";
inline constexpr char kRedGulch[] = "RedGulch";
inline constexpr char kWestlandCtf[] = "WestlandCTF";
inline constexpr char kWesternTraining[] = "WesternTraining";
inline constexpr char kRange[] = "Range";
inline constexpr char kTutorial[] = "Tutorial1";

}  // namespace railhead::scenes
