#pragma once

#include "protocol/accounts/records.h"
#include "services/accounts/request_context.h"

namespace railhead::services {

/// An account's statistics as clients get them.
api::Statistics StatisticsOf(RequestContext& context, const std::string& accountId);

}  // namespace railhead::services
