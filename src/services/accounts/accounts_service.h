#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/entropy.h"
#include "protocol/http/http.h"
#include "protocol/service.h"
#include "services/accounts/account_store.h"
#include "services/accounts/accounts_settings.h"

namespace railhead::services {

/// What a bot client logs in with.
struct BotLogin {
    std::string email;
    std::string password;
};

/// Keeps the players' accounts. It opens no socket, and gets the time and its randomness from outside.
/// Check may be called from any thread; everything else from one thread at a time.
class AccountsService : public protocol::TokenCheck {
public:
    using Clock = std::function<std::chrono::sys_seconds()>;

    /// The store must outlive the service. The clock is read by whichever thread calls.
    AccountsService(AccountStore& store, AccountsSettings settings, Clock clock, protocol::Entropy entropy);
    ~AccountsService() override;

    /// Answers the operations under /v1/ and the pages of mailed links, each in one transaction.
    protocol::HttpResponse Handle(const protocol::HttpRequest& request);

    Verdict Check(const protocol::Credentials& credentials) override;

    /// Makes sure that the host's first `count` bot accounts exist, and gives each a new random password.
    std::vector<BotLogin> PrepareBots(int count);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace railhead::services
