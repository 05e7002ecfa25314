/*
 * Logs in with two requests in a row: the ticket from the first answer is the bearer of the
 * second, whose token goes to `done` with the player id. `done` is called from the second answer
 * alone, so a failed login still sends the second request and comes out as a missing token. `http`
 * is held by reference and must live until the first answer.
 */
#include "harness/guest_login.h"

#include "base/json.h"

namespace railhead::harness {
namespace {

/// Empty when the request failed.
std::string Member(const protocol::HttpResult& result, std::string_view name) {
    const Result<Json> answer = Json::Parse(result.response.body);
    return answer ? (*answer)[name].String() : "";
}

}  // namespace

void LogInAsGuest(protocol::HttpClient& http, const std::string& deviceId,
                  std::function<void(std::optional<protocol::Credentials>)> done) {
    const auto fetchToken = [&http, done = std::move(done)](const protocol::HttpResult& login) {
        http.Send({.path = "/v1/multiplayer-token", .bearer = Member(login, "Ticket"), .body = "{}"},
                  [done, userId = Member(login, "PlayerId")](const protocol::HttpResult& result) {
                      const protocol::Credentials credentials{userId, Member(result, "Token")};
                      done(credentials.token.empty() ? std::nullopt : std::optional(credentials));
                  });
    };
    const Json login = Json::Object({{"DeviceId", deviceId}, {"CreateAccount", true}});
    http.Send({.path = "/v1/login/device", .body = login.Text()}, fetchToken);
}

}  // namespace railhead::harness
