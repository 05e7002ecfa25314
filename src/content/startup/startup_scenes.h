#pragma once

namespace railhead {

class Runtime;
class Scene;

/// Sets a client on its way, from the first scene. Its `ServerLink` must be installed.
void StartGame(Runtime& runtime);

void BuildStartupScene(Scene& scene);
void BuildLanguageScene(Scene& scene);
void BuildPreloadScene(Scene& scene);

/// Adds what every screen relies on and an earlier scene has not brought: sound, texts, the dialogs and the
/// loading overlay.
void BuildSharedServices(Scene& scene);

}  // namespace railhead
