/*
 * Makes the links that go out in mails and answers the pages behind them. IssueLink puts a fresh
 * token into a URL whose path tells the token's kind; AnswerLink reads the kind back from the path
 * and looks up the token's holder. A GET changes nothing, and a POST performs the change and
 * removes the tokens.
 */
#include "services/accounts/links.h"

#include <fmt/format.h>

#include "protocol/http/form.h"
#include "services/accounts/names.h"
#include "services/accounts/secrets.h"

namespace railhead::services {
namespace {

// The question mark belongs to the prefix: a path without a query is no link path, and IssueLink
// can append "token=" directly.
constexpr std::string_view kConfirmPath = "/link/confirm?";
constexpr std::string_view kPasswordPath = "/link/password?";

// Neither form names an action, so the browser posts to the page's own URL and the token comes
// along in the query.
constexpr std::string_view kConfirmForm = R"(<form method="post"><button>Confirm my address</button></form>)";
constexpr std::string_view kPasswordForm =
    R"(<form method="post"><label>New password <input type="password" name="password" minlength="6" )"
    R"(autocomplete="new-password" required autofocus></label> <button>Set password</button></form>)";

/// Neither text is escaped: nothing that a visitor sent may go into a page.
protocol::HttpResponse Page(int status, std::string_view message, std::string_view form = "") {
    return {status, "text/html; charset=utf-8",
            fmt::format(R"(<!doctype html>
<html lang="en">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Railhead</title>
<body style="font: 1.1rem sans-serif; max-width: 30rem; margin: 4rem auto; padding: 0 1rem">
<h1>Railhead</h1>
<p>{}.</p>
{}
</body>
</html>
)",
                        message, form)};
}

protocol::HttpResponse ConfirmEmail(RequestContext& context, Account account) {
    account.contactConfirmed = true;
    context.store.PutAccount(account);
    // Removes the account's tokens of this kind, not just the one used, so older confirmation
    // mails stop working too.
    context.store.RemoveTokens(account.id, TokenKind::ConfirmEmail);
    return Page(200, "Your e-mail address is confirmed");
}

protocol::HttpResponse SetPassword(RequestContext& context, Account account, const std::string& password) {
    // Refused before any token is removed, so the visitor can try another password with the same
    // link.
    if (!IsPassword(password)) return Page(400, kPasswordRule, kPasswordForm);
    account.passwordHash = HashPassword(password, context.settings.passwordCost, context.entropy);
    context.store.PutAccount(account);
    // Whoever knew the old password is logged out.
    for (const TokenKind kind : {TokenKind::ResetPassword, TokenKind::Ticket, TokenKind::Multiplayer}) {
        context.store.RemoveTokens(account.id, kind);
    }
    return Page(200, "Your new password is set. Log in with it in the game");
}

}  // namespace

std::string IssueLink(RequestContext& context, TokenKind kind, const std::string& accountId) {
    return fmt::format("{}{}token={}", context.settings.publicUrl,
                       kind == TokenKind::ConfirmEmail ? kConfirmPath : kPasswordPath,
                       context.IssueToken(kind, accountId, kLinkLifetime));
}

bool IsLinkPath(std::string_view path) {
    return path.starts_with(kConfirmPath) || path.starts_with(kPasswordPath);
}

protocol::HttpResponse AnswerLink(RequestContext& context, const protocol::HttpRequest& request) {
    const bool confirms = request.path.starts_with(kConfirmPath);
    // Relies on IsLinkPath having accepted the path, which guarantees the question mark. The token
    // comes from the URL for a POST as well; the body holds just the form's fields.
    const std::string token = protocol::FormField(request.path.substr(request.path.find('?') + 1), "token");
    const auto account =
        context.HolderOf(confirms ? TokenKind::ConfirmEmail : TokenKind::ResetPassword, token);
    if (!account) return Page(410, "This link has expired or has been used. Ask for a new one in the game");

    if (request.method == protocol::HttpMethod::Get) {
        return confirms ? Page(200, "Confirm that this e-mail address is yours", kConfirmForm)
                        : Page(200, "Choose a new password for your account", kPasswordForm);
    }
    return confirms ? ConfirmEmail(context, *account)
                    : SetPassword(context, *account, protocol::FormField(request.body, "password"));
}

}  // namespace railhead::services
