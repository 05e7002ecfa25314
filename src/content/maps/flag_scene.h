#pragma once

#include <string_view>

namespace railhead {

class Scene;

/// Stages a flag map as its match starts: what every mode plays on, and a flag on its stand in a zone at each
/// base, with the flag mode and its HUD. The map names the stands with the markers "FlagBlue" and "FlagRed".
/// Throws `AssetError` for a damaged map or one without both stands.
void BuildFlagMapScene(Scene& scene, std::string_view map);

/// "WestlandCTF".
void BuildWestlandCtfScene(Scene& scene);

}  // namespace railhead
