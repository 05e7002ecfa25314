#pragma once

#include <string>

namespace railhead::protocol {

/// One field of a query or of a posted form ("a=1&b=two%21"). Empty when it is absent or the form malformed.
std::string FormField(const std::string& form, const std::string& name);

}  // namespace railhead::protocol
