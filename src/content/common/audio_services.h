#pragma once

namespace railhead {

class Scene;

/// Adds the long-lived managers of sound, music and haptics, unless an earlier scene has. The menu theme
/// starts with them.
void BuildAudioServices(Scene& scene);

}  // namespace railhead
