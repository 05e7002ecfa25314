#pragma once

#include <optional>
#include <stdexcept>
#include <thread>

#include "base/record.h"
#include "protocol/accounts/error.h"
#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "protocol/http/http.h"

namespace railhead::test {

namespace api = protocol::api;

/// Sends a request over the real network and waits for its end.
inline protocol::HttpResult Exchange(protocol::HttpClient& client, const protocol::HttpRequest& request) {
    std::optional<protocol::HttpResult> result;
    client.Send(request, [&](const protocol::HttpResult& ended) { result = ended; });
    for (; !result; client.Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return *result;
}

/// One player's requests to an accounts service, each answered before it returns.
struct AccountCaller {
    protocol::HttpHandler server;
    api::Session session;
    std::string peer = "home";

    /// The answer. A refusal throws, and so fails the test.
    template <class Request>
    typename Request::Answer Ask(const Request& request) {
        const protocol::HttpResponse response = Post(request);
        if (response.status != 200)
            throw std::runtime_error(std::string(Request::kPath) + ": " + response.body);
        return *ReadRecord<typename Request::Answer>(response.body);
    }

    /// The code of the refusal, or nothing when the request is granted.
    template <class Request>
    std::optional<api::ErrorCode> Refusal(const Request& request) {
        const protocol::HttpResponse response = Post(request);
        if (response.status == 200) return std::nullopt;
        return ReadRecord<api::Error>(response.body)->code;
    }

    template <class Request>
    protocol::HttpResponse Post(const Request& request) {
        return server({.path = std::string(Request::kPath),
                       .bearer = session.ticket,
                       .body = WriteRecord(request),
                       .peer = peer});
    }

    /// Logs in as the guest of a device.
    AccountCaller& As(const std::string& device) {
        session = Ask(api::LoginWithDevice{.deviceId = device, .createAccount = true});
        return *this;
    }

    const std::string& Id() const { return session.playerId; }
    int Coins() { return Ask(api::GetInventory{}).balances.at("CN"); }
};

}  // namespace railhead::test
