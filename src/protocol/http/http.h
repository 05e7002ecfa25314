#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace railhead::protocol {

/// Servers refuse larger requests, and clients larger answers.
inline constexpr std::size_t kMaxHttpRequestBytes = 1 << 20;
inline constexpr std::size_t kMaxHttpResponseBytes = 8 << 20;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Post;
    /// With its query, if any: "/v1/login/device".
    std::string path;
    /// Travels as "Authorization: Bearer ...".
    std::string bearer;
    std::string body;
    /// The sender's network address. The transport fills it in on arrival.
    std::string peer;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

enum class HttpFailure {
    None,
    Unreachable,
    NoAnswer,  ///< The server may well have acted on the request.
    WrongFingerprint,
};

/// How a request ended: with a response of any status, or with a failure.
struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    /// What went wrong, in one line.
    std::string problem;
    HttpResponse response;
};

/// The server's side: one answer for each request.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// The client's side, bound to one server. No call waits. Destroying it drops the open requests silently.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    virtual ~HttpClient() = default;
    /// Requests may overtake each other. `done` runs exactly once, inside a later Poll.
    virtual void Send(HttpRequest request, Callback done) = 0;
    /// Runs the callbacks of the requests that have ended.
    virtual void Poll() = 0;
};

}  // namespace railhead::protocol
