#pragma once

#include <string>
#include <string_view>

#include "protocol/entropy.h"
#include "services/accounts/accounts_settings.h"

namespace railhead::services {

/// 256 random bits as hex digits.
std::string NewSecret(const protocol::Entropy& entropy);
/// 16 upper-case hex digits.
std::string NewPlayerId(const protocol::Entropy& entropy);

/// What is stored in place of a ticket, a token or a device id. These are too random to need a slow hash.
std::string HashSecret(std::string_view secret);

/// Argon2id, as "passes:memory:salt:hash".
std::string HashPassword(std::string_view password, PasswordCost cost, const protocol::Entropy& entropy);
bool PasswordMatches(std::string_view password, const std::string& stored);

}  // namespace railhead::services
