/*
 * Paces, polls, runs and presents one frame after another until the game quits, then runs on
 * without polling or drawing until saves are done or their time is up.
 */
#include "engine/render/window_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"

namespace railhead {
namespace {

constexpr double kMostSecondsForSaves = 3;

}  // namespace

void RunInWindow(Runtime& runtime, Window& window, Renderer& renderer,
                 const std::function<bool()>& isSaving) {
    window.Attach(runtime);
    // Held by reference, so a frame rate changed during play counts from the next wait.
    const Quality& quality = runtime.Use<Display>().quality;
    FramePacer pacer;
    const auto showFrame = [&] {
        const double seconds = pacer.Wait(quality.framesPerSecond);
        window.Poll(runtime);
        runtime.RunFrame(seconds);
        if (!window.IsMinimised()) renderer.Present(runtime);
    };
    // A sound server can be slow to answer, so there is something to look at first.
    showFrame();
    runtime.Use<Audio>().SetSpeaker(Speaker::OpenDefault());
    while (!runtime.Use<Device>().IsQuitting()) showFrame();

    runtime.SetPaused(true);
    const double end = runtime.GetClock().time + kMostSecondsForSaves;
    // Runs at least one frame before asking `isSaving`, so that a save started in answer to the
    // pause is noticed.
    do {
        runtime.RunFrame(pacer.Wait(quality.framesPerSecond));
    } while (isSaving() && runtime.GetClock().time < end);
    // Comes last to include preferences changed in those final frames.
    runtime.GetPreferences().Flush();
}

}  // namespace railhead
