#include <fmt/format.h>

#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/links.h"
#include "services/accounts/names.h"
#include "services/accounts/routes.h"

namespace railhead::services {
namespace {

Outcome<api::Done> MailLink(RequestContext& context, TokenKind kind, const std::string& accountId,
                            const std::string& address) {
    if (address.empty()) return api::Error{api::ErrorCode::NotFound, "This account has no e-mail address"};
    const bool confirms = kind == TokenKind::ConfirmEmail;
    context.store.AddMail(
        {.queued = context.now,
         .to = address,
         .subject = confirms ? "Confirm your e-mail address for Railhead" : "Your new Railhead password",
         .body = fmt::format("Open this link to {}:\n\n{}\n\nIt works once, within an hour.\n"
                             "If you did not ask for it, ignore this mail.\n",
                             confirms ? "confirm your e-mail address" : "choose a new password",
                             IssueLink(context, kind, accountId))});
    return api::Done{};
}

bool MayMail(RequestContext& context, const Account& account) {
    return context.tally.Allow("mails for " + account.id, context.settings.limits.mails);
}

/// Always to the login address: the contact address can be changed with no more than a ticket.
Outcome<api::Done> MailRecovery(RequestContext& context, const Account& account) {
    if (!MayMail(context, account)) return TooManyRequests();
    return MailLink(context, TokenKind::ResetPassword, account.id, account.email);
}

Outcome<api::Done> RecoverAccount(RequestContext& context, const api::RecoverAccount& request) {
    const auto account = context.store.FindAccount(AccountKey::Email, request.email);
    if (!account) return NoSuchAccount();
    return MailRecovery(context, *account);
}

Outcome<api::Done> SendRecoveryEmail(RequestContext& context, const api::function::SendRecoveryEmail&) {
    return MailRecovery(context, context.caller);
}

Outcome<api::Done> SendVerificationEmail(RequestContext& context,
                                         const api::function::SendVerificationEmail&) {
    if (!MayMail(context, context.caller)) return TooManyRequests();
    return MailLink(context, TokenKind::ConfirmEmail, context.caller.id, context.caller.contactEmail);
}

Outcome<api::Done> SetContactEmail(RequestContext& context, const api::SetContactEmail& request) {
    if (!IsEmail(request.email)) return InvalidInput("That is not an e-mail address");
    Account& account = context.caller;
    const bool changes = FoldCase(request.email) != FoldCase(account.contactEmail);
    if (!changes && account.contactConfirmed) return api::Done{};
    if (!MayMail(context, account)) return TooManyRequests();

    // A link mailed to the old address must not confirm the new one.
    if (changes) context.store.RemoveTokens(account.id, TokenKind::ConfirmEmail);
    account.contactEmail = request.email;
    account.contactConfirmed = false;
    context.store.PutAccount(account);
    return MailLink(context, TokenKind::ConfirmEmail, account.id, account.contactEmail);
}

}  // namespace

void AddMailRoutes(Routes& routes) {
    routes.Add(Route::Kind::Open, RecoverAccount);
    routes.Add(Route::Kind::Write, SendRecoveryEmail);
    routes.Add(Route::Kind::Write, SendVerificationEmail);
    routes.Add(Route::Kind::Write, SetContactEmail);
}

}  // namespace railhead::services
