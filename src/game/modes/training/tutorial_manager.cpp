/*
 * Runs the hint as a routine under a fixed name, waiting 0.3 s before it shows, so leaving sooner
 * shows nothing.
 */
#include "game/modes/training/tutorial_manager.h"

#include "game/frontend/menu/visibility.h"

namespace railhead {
namespace {

constexpr char kHintRoutine[] = "_StartDoubleTap";

}  // namespace

void TutorialManager::OnCreate() {
    instance = this;
}

void TutorialManager::StartDoubleTap() {
    StartRoutine(kHintRoutine, _StartDoubleTap());
}

void TutorialManager::StopDoubleTap() {
    // Ends a wait still under way; otherwise the hint would appear after this hid it.
    StopRoutine(kHintRoutine);
    Show(doubleTap, false);
}

Routine TutorialManager::_StartDoubleTap() {
    co_await Seconds(kHintDelay);
    Show(doubleTap, true);
}

}  // namespace railhead
