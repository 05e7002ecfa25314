#include "services/accounts/request_context.h"

#include "base/calendar.h"
#include "services/accounts/secrets.h"

namespace railhead::services {

Account RequestContext::NewAccount() const {
    Account account{.created = now};
    do {
        account.id = NewPlayerId(entropy);
    } while (store.FindAccount(AccountKey::Id, account.id));
    return account;
}

std::string RequestContext::IssueToken(TokenKind kind, const std::string& accountId,
                                       std::chrono::seconds lifetime) const {
    std::string secret = NewSecret(entropy);
    store.AddToken(
        {.hash = HashSecret(secret), .kind = kind, .accountId = accountId, .expires = now + lifetime});
    return secret;
}

std::optional<Account> RequestContext::HolderOf(TokenKind kind, const std::string& secret) const {
    const auto token = store.FindToken(kind, HashSecret(secret));
    if (!token || token->expires <= now) return std::nullopt;
    return store.FindAccount(AccountKey::Id, token->accountId);
}

std::optional<api::Error> RequestContext::BanOn(const Account& account) const {
    const auto& ban = account.ban;
    if (!ban || !ban->HoldsAt(now)) return std::nullopt;
    api::Error error{api::ErrorCode::Banned, "This account is banned"};
    error.details[ban->reason] = {ban->until ? FormatIso8601(*ban->until) : std::string(api::kIndefinite)};
    return error;
}

api::Error InvalidInput(std::string_view rule) {
    return {api::ErrorCode::InvalidInput, std::string(rule)};
}

api::Error NoSuchAccount() {
    return {api::ErrorCode::NoSuchAccount, "There is no such account"};
}

api::Error TooManyRequests() {
    return {api::ErrorCode::TooManyRequests, "Too many attempts; try again in a few minutes"};
}

}  // namespace railhead::services
