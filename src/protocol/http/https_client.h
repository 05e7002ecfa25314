#pragma once

#include <memory>

#include "protocol/http/http.h"
#include "protocol/server_address.h"

namespace railhead::protocol {

/// A client that talks only to the holder of the key named in the address. Handshakes and transfers run on a
/// thread of its own; a request without an answer fails after kDefaultTimeout.
std::unique_ptr<HttpClient> MakeHttpsClient(const ServerAddress& server);

}  // namespace railhead::protocol
