#pragma once

#include <functional>

namespace railhead {

class Renderer;
class Runtime;
class Window;

/// Runs the runtime on the real clock, with picture and sound, until the window is closed or the game quits.
/// Then it signals the pause and runs on, for a few seconds at most, while `isSaving`.
void RunInWindow(Runtime& runtime, Window& window, Renderer& renderer, const std::function<bool()>& isSaving);

}  // namespace railhead
