#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/http/certificate.h"
#include "protocol/http/http.h"

namespace railhead::protocol {

/// Serves HTTPS on a thread of its own, so that a slow handler holds up nothing but other requests.
class HttpsServer {
public:
    /// Takes the port (0: any free one). Throws std::runtime_error, with a line for the operator, if it
    /// can't.
    HttpsServer(const std::string& host, std::uint16_t port, const Certificate& certificate);
    /// Lets the running handler finish, then hangs up on everybody.
    ~HttpsServer();

    std::uint16_t Port() const;
    /// Begins to answer. The handler runs on the server's thread, for one request at a time.
    void Start(HttpHandler handler);

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace railhead::protocol
