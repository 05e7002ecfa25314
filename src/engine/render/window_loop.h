#pragma once

namespace railhead {

class Renderer;
class Runtime;
class Window;

/// Runs the runtime on the real clock, with picture and sound, until the window is closed or the game quits.
/// Then it signals the pause and gives saves a moment to be sent.
void RunInWindow(Runtime& runtime, Window& window, Renderer& renderer);

}  // namespace railhead
