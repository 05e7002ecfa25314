#include "protocol/accounts/operations.h"
#include "services/accounts/names.h"
#include "services/accounts/routes.h"
#include "services/accounts/secrets.h"

namespace railhead::services {
namespace {

constexpr std::chrono::hours kTicketLifetime{24};

Outcome<api::Session> OpenSession(RequestContext& context, const Account& account) {
    if (auto ban = context.BanOn(account)) return *ban;
    return api::Session{account.id, context.IssueToken(TokenKind::Ticket, account.id, kTicketLifetime)};
}

Outcome<api::Session> LoginWithDevice(RequestContext& context, const api::LoginWithDevice& request) {
    if (request.deviceId.empty()) return InvalidInput("The device id is missing");
    const std::string deviceHash = HashSecret(request.deviceId);
    if (const auto known = context.store.FindAccount(AccountKey::DeviceHash, deviceHash)) {
        return OpenSession(context, *known);
    }
    if (!request.createAccount) return NoSuchAccount();
    if (!context.tally.Allow("new accounts from " + context.peer, context.settings.limits.newAccounts)) {
        return TooManyRequests();
    }
    Account guest = context.NewAccount();
    guest.deviceHash = deviceHash;
    context.store.PutAccount(guest);
    return OpenSession(context, guest);
}

Outcome<api::Session> LoginWithPassword(RequestContext& context, const std::optional<Account>& account,
                                        const std::string& password, api::ErrorCode whenWrong) {
    const AccountLimits& limits = context.settings.limits;
    const std::string failures = "failed logins from " + context.peer;
    if (context.tally.HasReached(failures, limits.failedLogins)) return TooManyRequests();
    if (!account) {
        context.tally.Count(failures);
        return NoSuchAccount();
    }

    const std::string guesses = failures + " at " + account->id;
    if (context.tally.HasReached(guesses, limits.wrongPasswords)) return TooManyRequests();
    if (!PasswordMatches(password, account->passwordHash)) {
        context.tally.Count(failures);
        context.tally.Count(guesses);
        return api::Error{whenWrong, "The password is wrong"};
    }
    return OpenSession(context, *account);
}

Outcome<api::Session> LoginWithEmail(RequestContext& context, const api::LoginWithEmail& request) {
    return LoginWithPassword(context, context.store.FindAccount(AccountKey::Email, request.email),
                             request.password, api::ErrorCode::WrongEmailPassword);
}

Outcome<api::Session> LoginWithUserName(RequestContext& context, const api::LoginWithUserName& request) {
    return LoginWithPassword(context, context.store.FindAccount(AccountKey::UserName, request.userName),
                             request.password, api::ErrorCode::WrongUserNamePassword);
}

Outcome<api::Done> AddCredentials(RequestContext& context, const api::AddCredentials& request) {
    if (!IsUserName(request.userName)) return InvalidInput("A user name has 3 to 64 letters and digits");
    if (!IsEmail(request.email)) return InvalidInput("That is not an e-mail address");
    if (!IsPassword(request.password)) return InvalidInput(kPasswordRule);

    Account& account = context.caller;
    if (!account.email.empty()) {
        return api::Error{api::ErrorCode::AlreadyExists, "This account has an e-mail and password already"};
    }
    if (context.store.FindAccount(AccountKey::UserName, request.userName)) {
        return api::Error{api::ErrorCode::AlreadyExists, "That user name is taken"};
    }
    if (context.store.FindAccount(AccountKey::Email, request.email)) {
        return api::Error{api::ErrorCode::AlreadyExists, "That e-mail address is taken"};
    }
    account.userName = request.userName;
    account.email = request.email;
    account.passwordHash = HashPassword(request.password, context.settings.passwordCost, context.entropy);
    context.store.PutAccount(account);
    return api::Done{};
}

Outcome<api::MultiplayerToken> GetMultiplayerToken(RequestContext& context, const api::GetMultiplayerToken&) {
    return api::MultiplayerToken{
        context.IssueToken(TokenKind::Multiplayer, context.caller.id, kTicketLifetime)};
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
    routes.Add(Route::Kind::Open, LoginWithDevice);
    routes.Add(Route::Kind::Open, LoginWithEmail);
    routes.Add(Route::Kind::Open, LoginWithUserName);
    routes.Add(Route::Kind::Write, AddCredentials);
    routes.Add(Route::Kind::Write, GetMultiplayerToken);
}

}  // namespace railhead::services
