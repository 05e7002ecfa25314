/*
 * Passes datagrams between one client socket and the host through a single socket, late, lost or
 * doubled as the dice decide. ReceiveOne tells the direction by the sender's port and files one
 * copy per delay under its due time; Pump sends those that are due. Nothing moves between calls of
 * Pump, so its owner must call it often.
 */
#include "harness/datagram_relay.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace railhead::harness {
namespace {

constexpr std::size_t kMaxDatagramBytes = 4096;

/// An IPv4 loopback address, in the shape that the socket calls want.
struct Address {
    explicit Address(std::uint16_t port = 0) {
        raw.sin_family = AF_INET;
        raw.sin_port = htons(port);
        raw.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }

    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&raw); }
    std::uint16_t Port() const { return ntohs(raw.sin_port); }

    sockaddr_in raw{};
    socklen_t size = sizeof(raw);
};

}  // namespace

DatagramRelay::DatagramRelay(std::uint16_t hostPort, ClientLine line, protocol::LineDice& dice)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      hostPort_(hostPort),
      line_(std::move(line)),
      dice_(dice) {
    Address own;
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    if (bind(socket_, own.Get(), own.size) != 0 || getsockname(socket_, own.Get(), &own.size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open a loopback port");
    }
    port_ = own.Port();
}

DatagramRelay::~DatagramRelay() {
    close(socket_);
}

void DatagramRelay::Pump(protocol::Time now) {
    while (ReceiveOne(now)) continue;
    // Sorted by due time, so a short delay overtakes: a datagram taken in at 10 ms with a delay of
    // 50 leaves after one taken in at 20 ms with a delay of 10.
    while (!delayed_.empty() && delayed_.begin()->first <= now) {
        const Delayed due = std::move(delayed_.extract(delayed_.begin()).mapped());
        Address to(due.to);
        sendto(socket_, due.datagram.data(), due.datagram.size(), 0, to.Get(), to.size);
    }
}

bool DatagramRelay::ReceiveOne(protocol::Time now) {
    protocol::Bytes datagram(kMaxDatagramBytes);
    Address from;
    const ssize_t size = recvfrom(socket_, datagram.data(), datagram.size(), 0, from.Get(), &from.size);
    // The socket does not block, so an empty queue ends here and stops the loop in Pump.
    if (size < 0) return false;
    datagram.resize(static_cast<std::size_t>(size));

    const bool toHost = from.Port() != hostPort_;
    if (toHost) clientPort_ = from.Port();
    if (*line_.tap) (*line_.tap)(datagram, toHost);
    for (const protocol::Time delay : dice_.Delays(*line_.faults)) {
        delayed_.emplace(now + delay, Delayed{datagram, toHost ? hostPort_ : clientPort_});
    }
    return true;
}

}  // namespace railhead::harness
