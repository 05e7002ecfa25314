#pragma once

#include <chrono>
#include <string_view>

#include "protocol/http/http.h"
#include "services/accounts/request_context.h"

namespace railhead::services {

inline constexpr std::chrono::hours kLinkLifetime{1};

/// Makes a single-use link for a mail. `kind` is ConfirmEmail or ResetPassword.
std::string IssueLink(RequestContext& context, TokenKind kind, const std::string& accountId);

bool IsLinkPath(std::string_view path);
/// Opening a link only shows its form, since mail scanners open links too. Posting the form uses it up.
protocol::HttpResponse AnswerLink(RequestContext& context, const protocol::HttpRequest& request);

}  // namespace railhead::services
