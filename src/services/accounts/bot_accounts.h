#pragma once

#include "services/accounts/accounts_service.h"
#include "services/accounts/request_context.h"

namespace railhead::services {

/// Gives the host's bot of this number (from 0) a new random password, after making its account if need be.
BotLogin PrepareBotAccount(RequestContext& context, int number);

}  // namespace railhead::services
