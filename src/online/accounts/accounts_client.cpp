/*
 * Sends account requests over HTTP and sorts their answers. Post attaches the current ticket and
 * counts the request as open; Finish stores a new session, hands the answer to accept, or builds
 * an error for the caller.
 */
#include "online/accounts/accounts_client.h"

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "online/server_link.h"

namespace railhead {
namespace {

constexpr int kStatusOk = 200;

/// Why a request that brought no usable answer failed.
api::Error ErrorOf(const protocol::HttpResult& result) {
    if (result.failure == protocol::HttpFailure::WrongFingerprint) {
        return {api::ErrorCode::WrongFingerprint, result.problem};
    }
    if (result.failure != protocol::HttpFailure::None) return {api::ErrorCode::NoConnection, result.problem};
    // The body is tried as the service's own error first. A page of HTML with status 502 fails
    // that and is reported as unreadable, with its status.
    const auto error = ReadRecord<api::Error>(result.response.body);
    if (error && !error->message.empty()) return *error;
    return {api::ErrorCode::UnreadableAnswer,
            fmt::format("The server's answer (status {}) cannot be read", result.response.status)};
}

}  // namespace

AccountsClient::AccountsClient(Runtime& runtime) : http_(runtime.Use<ServerLink>().Http()) {}

void AccountsClient::ForgetCredentials() {
    session_ = {};
    // A login sent at count 0 finds 1 when its answer comes, and is dropped.
    ++logouts_;
}

// The request's path is only a view and is read again in Finish, so its text must outlive the
// answer.
void AccountsClient::Post(const Json& body, OpenRequest request) {
    ++openRequests_;
    http_.Send({.path = std::string(request.path), .bearer = session_.ticket, .body = body.Text()},
               WhileAlive(*this, [this, request, logouts = logouts_](const protocol::HttpResult& result) {
                   // Counted down before the login check, so that a dropped login does not stay
                   // open.
                   --openRequests_;
                   if (!request.logsIn || logouts == logouts_) Finish(request, result);
               }));
}

void AccountsClient::Finish(const OpenRequest& request, const protocol::HttpResult& result) {
    if (result.failure == protocol::HttpFailure::None && result.response.status == kStatusOk) {
        const Json answer = Json::Parse(result.response.body).ValueOr({});
        api::Session session;
        // Stored before accept runs, so a request sent from the login's own handler already
        // carries the new ticket.
        if (request.logsIn && FromJson(answer, session)) session_ = session;
        // False means the wrong shape only. Such an answer falls through to the error path even
        // with status 200.
        if (request.accept(answer)) return;
    }
    if (!request.owner || !request.onError) return;
    api::Error error = ErrorOf(result);
    error.message = fmt::format("{}: {}", request.path, error.message);
    request.onError(error);
}

}  // namespace railhead
