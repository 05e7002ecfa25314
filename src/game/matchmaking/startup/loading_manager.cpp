/*
 * Shows and hides a loading overlay made of two separate parts, an icon panel and a status line,
 * which callers switch on independently and `FinishedLoading` hides together.
 */
#include "game/matchmaking/startup/loading_manager.h"

#include "engine/ui/text.h"
#include "game/common/long_lived.h"

namespace railhead {

void LoadingManager::OnCreate() {
    BecomeLongLived(*this);
}

void LoadingManager::LoadingIcon() {
    loadingPanel->SetActive(true);
}

void LoadingManager::LoadingPanelText(std::string_view text) {
    loadingPanelText->SetActive(true);
    loadingText->SetText(text);
}

void LoadingManager::FinishedLoading() {
    loadingPanel->SetActive(false);
    loadingPanelText->SetActive(false);
}

}  // namespace railhead
