#include <array>

#include "base/json.h"
#include "fuzz/targets.h"
#include "services/accounts/accounts_service.h"

namespace railhead::fuzz {
namespace {

using namespace protocol;

constexpr int kFirstServerError = 500;

Json LogIn(services::AccountsService& service, const char* deviceId) {
    const Json request = Json::Object({{"DeviceId", deviceId}, {"CreateAccount", true}});
    Json login = *Json::Parse(service.Handle({.path = "/v1/login/device", .body = request.Text()}).body);
    Require(login["Ticket"].IsString(), "a guest can log in");
    return login;
}

/// An input cannot know the players' ids, so "$" stands for the caller's and "%" for the other's.
std::string WithIds(std::string_view body, const Json& caller, const Json& other) {
    std::string text;
    for (const char c : body) {
        if (c == '$' || c == '%') {
            text += (c == '$' ? caller : other)["PlayerId"].String();
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

/// The input is a row of requests by two guests, each a control byte, a path and a body.
void FuzzAccountsService(ByteView input) {
    const auto store = services::OpenMemoryAccountStore();
    const services::AccountsSettings settings{.content = {.catalog = {{"hat", 5}}},
                                              .passwordCost = services::PasswordCost::Lowest()};
    const auto clock = [] {
        return std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2026) / 1 / 1));
    };
    services::AccountsService service(*store, settings, clock, SeededEntropy(1));
    const std::array logins{LogIn(service, "first device"), LogIn(service, "second device")};

    while (!input.empty()) {
        const std::uint8_t control = TakeByte(input);
        const Json& caller = logins[control % 2];
        HttpRequest request{.method = control & 2 ? HttpMethod::Get : HttpMethod::Post,
                            .bearer = caller["Ticket"].String()};
        request.path = AsText(TakePiece(input));
        request.body = WithIds(AsText(TakePiece(input)), caller, logins[1 - control % 2]);
        Require(service.Handle(request).status < kFirstServerError, "no request breaks the service");
    }
}

}  // namespace railhead::fuzz
