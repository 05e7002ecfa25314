#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "services/accounts/accounts_service.h"
#include "support/account_caller.h"

namespace railhead::test {

using namespace std::chrono_literals;
using enum api::ErrorCode;

/// An accounts service with the shipped title data, two items for sale, and the guests Ann and Bob.
class Accounts : public testing::Test {
protected:
    /// A Thursday in week 1.
    services::Moment now = std::chrono::sys_days(2026y / 1 / 1);
    std::unique_ptr<services::AccountStore> store = services::OpenMemoryAccountStore();
    services::AccountsService service{
        *store,
        {.content = {services::TitleContent::Load(AssetFolder()).titleData, {{"hat", 30}, {"scarf", 80}}},
         .passwordCost = services::PasswordCost::Lowest()},
        [this] { return now; },
        protocol::SeededEntropy(1)};
    AccountCaller stranger{[this](const protocol::HttpRequest& request) { return service.Handle(request); }};
    AccountCaller ann = Guest("ann's phone");
    AccountCaller bob = Guest("bob's phone");

    AccountCaller Guest(const std::string& device) { return AccountCaller(stranger).As(device); }
    void RegisterAnn() { ann.Ask(api::AddCredentials{"Ann", "Ann@example.org", "first password"}); }
};

}  // namespace railhead::test
