/*
 * Puts one Dialer behind the runtime's network access: connections, HTTP, credentials and byte
 * counts are all asked of it, and the frame drives it through Run.
 */
#include "online/server_link.h"

#include "protocol/transport/dialer.h"

namespace railhead {

ServerLink::ServerLink(Runtime& runtime, const protocol::ServerAddress& server)
    : ServerLink(runtime, protocol::Dialer::To(server), protocol::RealStopwatch()) {}

ServerLink::ServerLink(Runtime&, std::unique_ptr<protocol::Dialer> dialer, protocol::Stopwatch stopwatch)
    : dialer_(std::move(dialer)), stopwatch_(std::move(stopwatch)) {}

// Defined here because the header only declares Dialer, and unique_ptr needs the complete type to
// delete it.
ServerLink::~ServerLink() = default;

std::unique_ptr<protocol::Connection> ServerLink::Connect(protocol::ServiceId service,
                                                          protocol::Credentials credentials) {
    return dialer_->Connect(service, std::move(credentials));
}

protocol::HttpClient& ServerLink::Http() {
    return dialer_->Http();
}

std::optional<protocol::Credentials> ServerLink::RoomsCredentials() const {
    return dialer_->CredentialsInUse(protocol::ServiceId::Rooms);
}

std::uint64_t ServerLink::BytesMoved(protocol::ServiceId service) const {
    return dialer_->BytesMoved(service);
}

// Incoming traffic is polled in the network phase and outgoing traffic flushed in the output
// phase; other phases do nothing.
void ServerLink::Run(Phase phase) {
    if (phase == Phase::Network) dialer_->Poll();
    if (phase == Phase::Output) dialer_->Flush();
}

}  // namespace railhead
