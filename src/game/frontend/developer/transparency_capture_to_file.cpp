/*
 * Polls two keys each frame and, for a developer who is not typing, requests a screenshot into the
 * game's data folder. The key test comes first, so the other checks run only on a frame with a
 * press.
 */
#include "game/frontend/developer/transparency_capture_to_file.h"

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/interface.h"
#include "engine/view/display.h"
#include "game/frontend/developer/developer_settings.h"

namespace railhead {

void TransparencyCaptureToFile::Update() {
    const Input& input = GetRuntime().GetInput();
    const bool transparent = input.WasPressed(Key::C);
    const bool large = input.WasPressed(Key::B);
    if (!transparent && !large) return;
    // The letters are typed into a text field, and are nobody's but a developer's keys.
    if (Use<ui::Interface>().HasKeyboard()) return;
    if (!DeveloperSettings::instance || !DeveloperSettings::instance->isDeveloper) return;
    const std::filesystem::path& folder = GetRuntime().GetDataFolder();
    if (folder.empty()) {
        log::Info("This device keeps no files, so the screenshot is not taken.");
        return;
    }
    // If both keys go down in one frame, the transparent shot wins and is taken at the default
    // scale.
    const ScreenshotOptions options =
        transparent ? ScreenshotOptions{.transparent = true} : ScreenshotOptions{.scale = kLargeScale};
    Use<Display>().RequestScreenshot(folder / kFileName, options);
    log::Info("Saving a screenshot to {}", (folder / kFileName).string());
}

}  // namespace railhead
