#include "services/host_runner.h"

#include <gmock/gmock.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "base/temporary_folder.h"
#include "harness/guest_login.h"
#include "protocol/transport/dialer.h"
#include "protocol/transport/udp_endpoint.h"
#include "support/logged_lines.h"

namespace railhead::services {
namespace {

using namespace protocol;

Connection::Event NextEvent(Dialer& dialer, Connection& connection) {
    for (;; std::this_thread::yield()) {
        dialer.Poll();
        if (std::optional<Connection::Event> event = connection.Poll()) return *event;
    }
}

DisconnectCause NextEnd(Dialer& dialer, Connection& connection) {
    return std::get<Connection::Closed>(NextEvent(dialer, connection)).cause;
}

bool Resolves(const char* name) {
    addrinfo* found = nullptr;
    const bool resolved = getaddrinfo(name, nullptr, nullptr, &found) == 0;
    if (found) freeaddrinfo(found);
    return resolved;
}

Credentials LogIn(Dialer& dialer, const std::string& deviceId) {
    std::optional<Credentials> login;
    harness::LogInAsGuest(dialer.Http(), deviceId,
                          [&](const auto& result) { login = result.value_or(Credentials{}); });
    for (; !login; std::this_thread::yield()) dialer.Poll();
    return *login;
}

/// Passes one TCP connection on to a loopback port, and keeps all that goes through.
class Wiretap {
public:
    explicit Wiretap(std::uint16_t target) {
        sockaddr_in own = Loopback(0);
        socklen_t size = sizeof(own);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&own), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&own), &size);
        listen(listener_, 1);
        port = ntohs(own.sin_port);
        thread_ = std::jthread([this, target] { PassOn(target); });
    }

    /// Waits for either side to hang up.
    std::string Capture() {
        thread_.join();
        return capture_;
    }

    std::uint16_t port = 0;

private:
    static sockaddr_in Loopback(std::uint16_t number) {
        return {.sin_family = AF_INET, .sin_port = htons(number), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    void PassOn(std::uint16_t target) {
        std::array<pollfd, 2> ends{
            {{accept(listener_, nullptr, nullptr), POLLIN}, {socket(AF_INET, SOCK_STREAM, 0), POLLIN}}};
        const sockaddr_in server = Loopback(target);
        bool open = connect(ends[1].fd, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) == 0;
        while (open && poll(ends.data(), ends.size(), -1) > 0) {
            const int from = ends[0].revents != 0 ? 0 : 1;
            std::array<char, 4096> buffer{};
            const ssize_t size = read(ends[from].fd, buffer.data(), buffer.size());
            open = size > 0 && send(ends[1 - from].fd, buffer.data(), size, MSG_NOSIGNAL) == size;
            if (open) capture_.append(buffer.data(), size);
        }
        for (const int descriptor : {listener_, ends[0].fd, ends[1].fd}) close(descriptor);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string capture_;
    std::jthread thread_;
};

TEST(HostRunner, ALoginShowsNoSecretOnTheWireOrInTheLog) {
    const TemporaryFolder folder;
    test::LoggedLines lines;
    const HostRunner runner({.dataFolder = folder.Path(), .logSink = lines.Sink()});
    Wiretap tap(runner.Address().port);
    const std::string deviceId = "the secret of this device";
    const Credentials login =
        LogIn(*Dialer::To({"127.0.0.1", tap.port, runner.Address().fingerprint}), deviceId);
    ASSERT_FALSE(login.token.empty());

    const std::string seen = tap.Capture() + lines.Text();
    for (const std::string& secret : {deviceId, login.token, std::string("Bearer")}) {
        EXPECT_EQ(seen.find(secret), std::string::npos) << secret;
    }
}

TEST(HostRunner, ServesFromItsOwnThreadAndSaysGoodbye) {
    // The host is named rather than numbered; a bare system without a hosts file cannot look the name up.
    if (!Resolves("localhost")) GTEST_SKIP() << "\"localhost\" does not resolve on this machine";
    const TemporaryFolder folder;
    auto runner =
        std::make_unique<HostRunner>(RunnerSettings{.dataFolder = folder.Path(), .publicHost = "localhost"});
    runner->Start();
    const auto dialer = Dialer::To(runner->Address());
    const Credentials login = LogIn(*dialer, "a device");

    ServerAddress impostor = runner->Address();
    impostor.fingerprint = std::string(impostor.fingerprint.size(), '0');
    const auto misled = Dialer::To(impostor);
    EXPECT_EQ(NextEnd(*misled, *misled->Connect(ServiceId::Chat, login)), DisconnectCause::WrongServer);

    const auto connection = dialer->Connect(ServiceId::Chat, login);
    ASSERT_TRUE(std::holds_alternative<Connection::Opened>(NextEvent(*dialer, *connection)));
    const std::jthread stopper([&] { runner.reset(); });
    EXPECT_EQ(NextEnd(*dialer, *connection), DisconnectCause::ByServer);
}

TEST(HostRunner, NamesAPortThatIsTaken) {
    const TemporaryFolder folder;
    const auto squatter = UdpEndpoint::Listen("127.0.0.1", 0, {});
    const auto start = [&] { HostRunner({.dataFolder = folder.Path(), .port = squatter->Port()}); };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(
                           testing::HasSubstr(std::to_string(squatter->Port()))));
}

}  // namespace
}  // namespace railhead::services
