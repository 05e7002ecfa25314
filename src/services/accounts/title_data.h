#pragma once

#include "services/accounts/account_store.h"
#include "services/accounts/accounts_settings.h"

namespace railhead::services {

/// What clients are told: the shipped defaults with this week's achievements, under the operator's overrides.
TextMap CurrentTitleData(const TitleContent& content, AccountStore& store, Moment now);

}  // namespace railhead::services
