/*
 * Queues screenshot requests until TakeScreenshotRequests empties the list; a headless runtime
 * queues none.
 */
#include "engine/view/display.h"

#include "engine/core/runtime.h"

namespace railhead {

void Display::RequestScreenshot(std::filesystem::path file, ScreenshotOptions options) {
    if (!runtime_.IsHeadless()) screenshots_.push_back({std::move(file), options});
}

}  // namespace railhead
