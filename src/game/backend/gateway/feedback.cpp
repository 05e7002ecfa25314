#include "game/backend/gateway/feedback.h"

#include "game/frontend/dialogs/feedback_manager.h"
#include "game/matchmaking/startup/loading_manager.h"

namespace railhead {

void ShowError(const std::string& message) {
    if (FeedbackManager::instance) FeedbackManager::instance->ErrorMessage(message);
}

void ShowSuccess(const std::string& message) {
    if (FeedbackManager::instance) FeedbackManager::instance->SuccessMessage(message);
}

void EndLoading() {
    if (LoadingManager::instance) LoadingManager::instance->FinishedLoading();
}

}  // namespace railhead
