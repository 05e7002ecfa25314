#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "base/record.h"
#include "engine/core/system.h"
#include "protocol/accounts/error.h"
#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "protocol/http/http.h"

namespace railhead {

class Runtime;
namespace api = protocol::api;

/// The game's side of the accounts service. It takes the requests of protocol/accounts, and keeps the ticket
/// of the latest successful login for those that follow.
class AccountsClient : public System {
public:
    template <class Request>
    using OnAnswer = std::function<void(const typename Request::Answer&)>;
    using OnError = std::function<void(const api::Error&)>;

    /// Talks through the runtime's ServerLink.
    explicit AccountsClient(Runtime& runtime);

    /// Returns at once. One of the handlers runs in the network phase of a later frame, unless it is empty or
    /// `owner` is gone by then. Answers come in any order.
    template <class Request>
    void Send(Referable& owner, const Request& request, OnAnswer<Request> onAnswer, OnError onError) {
        const auto accept = [owner = Ref<Referable>(owner),
                             onAnswer = std::move(onAnswer)](const Json& json) {
            typename Request::Answer answer;
            if (!FromJson(json, answer)) return false;
            if (owner && onAnswer) onAnswer(answer);
            return true;
        };
        Post(ToJson(request), {.owner = owner,
                               .path = Request::kPath,
                               .logsIn = std::is_same_v<typename Request::Answer, api::Session>,
                               .accept = accept,
                               .onError = std::move(onError)});
    }

    bool IsLoggedIn() const { return !session_.ticket.empty(); }
    /// Logs out. A login that is still under way no longer counts, and none of its handlers runs.
    void ForgetCredentials();
    /// The requests without an answer yet. A program that is closing runs frames until there are none.
    int OpenRequests() const { return openRequests_; }

private:
    struct OpenRequest {
        Ref<Referable> owner;
        std::string_view path;
        bool logsIn = false;
        /// Hands an answer on, or returns false when it has the wrong shape.
        std::function<bool(const Json&)> accept;
        OnError onError;
    };

    void Post(const Json& body, OpenRequest request);
    void Finish(const OpenRequest& request, const protocol::HttpResult& result);

    protocol::HttpClient& http_;
    api::Session session_;
    int logouts_ = 0;
    int openRequests_ = 0;
};

}  // namespace railhead
