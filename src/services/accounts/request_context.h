#pragma once

#include <optional>
#include <string>
#include <variant>

#include "protocol/accounts/error.h"
#include "protocol/entropy.h"
#include "services/accounts/account_store.h"
#include "services/accounts/accounts_settings.h"
#include "services/accounts/tally.h"

namespace railhead::services {

namespace api = protocol::api;

/// An operation's answer or its refusal. A refusal rolls nothing back, so operations check before they write.
template <class Answer>
using Outcome = std::variant<Answer, api::Error>;

/// What an operation has to work with, inside its transaction.
struct RequestContext {
    AccountStore& store;
    const AccountsSettings& settings;
    const protocol::Entropy& entropy;
    Tally& tally;
    Moment now;
    std::string peer;
    /// The holder of the ticket, where the operation needs one.
    Account caller;

    /// A blank account with an unused id. It is not stored yet.
    Account NewAccount() const;
    /// Stores the hash of a new secret and returns the secret.
    std::string IssueToken(TokenKind kind, const std::string& accountId, std::chrono::seconds lifetime) const;
    /// The account that a secret stands for, if it is known and has not expired.
    std::optional<Account> HolderOf(TokenKind kind, const std::string& secret) const;
    /// The refusal that a banned account gets.
    std::optional<api::Error> BanOn(const Account& account) const;
};

api::Error InvalidInput(std::string_view rule);
api::Error NoSuchAccount();
api::Error TooManyRequests();

}  // namespace railhead::services
