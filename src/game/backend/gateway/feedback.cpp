/*
 * Hands messages and the end of loading to the UI managers, and words a ban refusal as either a
 * permanent ban or one with an end time.
 */
#include "game/backend/gateway/feedback.h"

#include "base/calendar.h"
#include "game/common/utilities.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/matchmaking/startup/loading_manager.h"
#include "protocol/accounts/error.h"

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

bool ShowBan(const protocol::api::Error& error) {
    namespace api = protocol::api;
    if (error.code != api::ErrorCode::Banned || error.details.empty()) return false;
    // Only the last entry counts: its key is the reason, and the first of its expiries decides the
    // wording.
    const auto& [reason, expiries] = *error.details.rbegin();
    if (expiries.empty()) return false;
    if (expiries.front() == api::kIndefinite) {
        ShowError("This account has been permanently banned");
        return true;
    }
    // An expiry that does not parse shows nothing, and the false result tells the caller so.
    const std::optional<UtcTime> expiry = ParseIso8601(expiries.front());
    if (expiry) Utilities::FormatBanTime(*expiry, reason);
    return expiry.has_value();
}

}  // namespace railhead
