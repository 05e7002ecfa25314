/*
 * Tests the HTTPS client and server against each other over real loopback sockets. The fixture
 * starts a server on a free port, and the tests send requests with a client made from its address,
 * which includes the fingerprint to expect. A Wiretap can be put between them by changing the port
 * in that address before the client is made.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "base/files.h"
#include "protocol/http/https_client.h"
#include "protocol/http/https_server.h"
#include "support/account_caller.h"
#include "support/temporary_folder.h"

namespace railhead::protocol {
namespace {

using test::Exchange;
using testing::HasSubstr;
using testing::Not;

/// Passes one TCP connection on to a port, and keeps what goes by.
class Wiretap {
public:
    explicit Wiretap(std::uint16_t target) {
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(listener_, Generic(address_), size), 0);
        listen(listener_, 1);
        // Reads back the port that bind chose. This has to come before the relay starts, since
        // Relay copies the address on another thread.
        getsockname(listener_, Generic(address_), &size);
        capture_ = std::async(std::launch::async, [this, target] { return Relay(target); });
    }
    ~Wiretap() { close(listener_); }

    std::uint16_t Port() const { return ntohs(address_.sin_port); }
    /// Waits for the connection to end.
    std::string Capture() { return capture_.get(); }

private:
    static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    std::string Relay(std::uint16_t target) const {
        pollfd ends[] = {{accept(listener_, nullptr, nullptr), POLLIN},
                         {socket(AF_INET, SOCK_STREAM, 0), POLLIN}};
        sockaddr_in server = address_;
        server.sin_port = htons(target);
        std::string capture;
        bool open = connect(ends[1].fd, Generic(server), sizeof server) == 0;
        while (open && poll(ends, 2, -1) > 0) {
            // poll returned more than zero, so if the first end has nothing the second does. A
            // hang-up also wakes it, and read then returns 0 and ends the loop.
            const int from = ends[0].revents ? 0 : 1;
            std::array<char, 4096> buffer;
            const ssize_t size = read(ends[from].fd, buffer.data(), buffer.size());
            // MSG_NOSIGNAL turns a write to a closed connection into an error, where a signal
            // would end the whole test program.
            open = size > 0 && send(ends[1 - from].fd, buffer.data(), size, MSG_NOSIGNAL) == size;
            if (open) capture.append(buffer.data(), size);
        }
        for (const pollfd& end : ends) close(end.fd);
        return capture;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which makes bind pick a free one.
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Its get works only once, so Capture can be called a single time per tap.
    std::future<std::string> capture_;
};

/// A server that repeats what it is sent.
class Https : public testing::Test {
protected:
    Https() {
        server->Start([this](const HttpRequest& request) {
            ++served;
            return HttpResponse{.status = 201,
                                .body = request.path + " " + request.bearer + " " + request.body};
        });
    }

    // The handler may run on a thread of the server while the test reads this.
    std::atomic<int> served = 0;
    Certificate certificate = Certificate::Create();
    // Needs the certificate above, and the address below needs its port, so the order counts. It
    // is optional so that a test can stop it and start another.
    std::optional<HttpsServer> server{std::in_place, "127.0.0.1", 0, certificate};
    ServerAddress address{"127.0.0.1", server->Port(), certificate.fingerprint};
};

TEST_F(Https, CarriesALoginWithNothingInTheClear) {
    Wiretap tap(address.port);
    address.port = tap.Port();
    // The client is a temporary and gone after this statement. That ends the connection, which
    // Capture below waits for.
    const HttpResult result =
        Exchange(*MakeHttpsClient(address), {.path = "/login", .bearer = "my-ticket", .body = "my-password"});
    EXPECT_EQ(result.response.status, 201);
    EXPECT_EQ(result.response.body, "/login my-ticket my-password");

    const std::string capture = tap.Capture();
    // Shows that the handshake really went through the tap, or finding no secret would mean
    // nothing.
    EXPECT_GT(capture.size(), 1000u);
    for (const char* secret : {"my-ticket", "my-password", "/login"})
        EXPECT_THAT(capture, Not(HasSubstr(secret)));
}

TEST_F(Https, SendsNothingToAServerWithAnotherFingerprint) {
    address.fingerprint = Certificate::Create().fingerprint;
    const HttpResult result = Exchange(*MakeHttpsClient(address), {.path = "/login", .body = "my-password"});
    EXPECT_EQ(result.failure, HttpFailure::WrongFingerprint);
    EXPECT_THAT(result.problem, HasSubstr("fingerprint"));
    EXPECT_EQ(served, 0);
}

TEST_F(Https, RefusesAnOversizedRequestAndOutlivesARestart) {
    const auto client = MakeHttpsClient(address);
    // One byte over the limit never reaches the handler, while a body of exactly the limit is
    // served.
    Exchange(*client, {.path = "/", .body = std::string(kMaxHttpRequestBytes + 1, 'x')});
    EXPECT_EQ(served, 0);
    EXPECT_EQ(
        Exchange(*client, {.path = "/", .body = std::string(kMaxHttpRequestBytes, 'x')}).response.status,
        201);

    server.reset();
    EXPECT_EQ(Exchange(*client, {.path = "/"}).failure, HttpFailure::Unreachable);
    // The same port and certificate as before, so the old client's address and fingerprint still
    // match.
    server.emplace(address.host, address.port, certificate);
    server->Start([](const HttpRequest& request) { return HttpResponse{.body = request.peer}; });
    EXPECT_EQ(Exchange(*client, {.path = "/"}).response.body, "127.0.0.1");
}

TEST(Certificate, IsKeptAndNeverReplacedWhenDamaged) {
    const test::TemporaryFolder folder;
    const auto file = folder / "server.pem";
    const Certificate first = Certificate::LoadOrCreate(file);
    EXPECT_EQ(Certificate::LoadOrCreate(file).fingerprint, first.fingerprint);
    // Half a file is no usable certificate. Loading must throw, because a new one would have
    // another fingerprint and clients that expect the old one would refuse the server.
    ASSERT_TRUE(WriteFileAtomically(file, first.pem.substr(0, first.pem.size() / 2)));
    EXPECT_THROW(Certificate::LoadOrCreate(file), std::runtime_error);
}

}  // namespace
}  // namespace railhead::protocol
