#pragma once

#include <string>

namespace railhead::services {

class Database;

/// Brings a new or older database up to date. A newer one is left untouched and refused with a StoreError,
/// in which it is called `name`.
void Migrate(Database& database, const std::string& name);

}  // namespace railhead::services
