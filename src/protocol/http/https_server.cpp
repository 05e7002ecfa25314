/*
 * Runs libevent's HTTP server over OpenSSL. The constructor sets everything up and takes the port
 * on the caller's thread; connections then queue in the kernel until Start stores the handler and
 * runs the loop on a new thread. There a connection gets its TLS stream from AcceptTls, and a
 * request that libevent accepts goes to Answer, which turns it into an HttpRequest, calls the
 * handler and sends the response. The parts live in one heap-allocated Loop, because libevent's
 * callbacks keep the address of its handler.
 */
#include "protocol/http/https_server.h"

#include <event2/buffer.h>
#include <event2/bufferevent_ssl.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <event2/thread.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "base/log.h"
#include "protocol/http/tls_identity.h"

namespace railhead::protocol {
namespace {

constexpr int kIdleSeconds = 30;
constexpr int kMaxHeaderBytes = 8 << 10;
constexpr std::string_view kBearerPrefix = "Bearer ";

Owned<event_base, event_base_free> MakeEventBase() {
    // Must come before event_base_new: only bases made afterwards get locks, and the destructor
    // calls into the base from another thread. It runs once per process; if it fails, no base is
    // made and the error below is thrown.
    static const bool threadSafe = evthread_use_pthreads() == 0;
    Owned<event_base, event_base_free> base(threadSafe ? event_base_new() : nullptr);
    if (!base) throw std::runtime_error("Cannot start the network loop; raise the limit on open files");
    return base;
}

Owned<SSL_CTX, SSL_CTX_free> MakeTlsContext(const Certificate& certificate) {
    const auto identity = TlsIdentity::FromPem(certificate.pem);
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    // A part that the PEM lacks is null and fails here. So does a key that doesn't belong to the
    // certificate, which is why the certificate is set first. OpenSSL takes references of its own,
    // so `identity` may go on return.
    if (!context || SSL_CTX_use_certificate(context.get(), identity.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), identity.key.get()) != 1) {
        throw std::runtime_error("Cannot use the server's certificate; delete it to get a new one");
    }
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // Idle connections give back their buffers, which adds up when many are kept alive.
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS);
    return context;
}

/// With no file descriptor left, accepting again at once would only spin.
void PauseAccepting(evconnlistener* listener, void* /*http*/) {
    log::Warning("Cannot accept a connection ({}); pausing for a second", std::strerror(errno));
    evconnlistener_disable(listener);
    const timeval pause{.tv_sec = 1};
    // Captures nothing, since libevent takes a plain function pointer; the listener travels as the
    // argument.
    const auto resume = [](evutil_socket_t, short, void* paused) {
        evconnlistener_enable(static_cast<evconnlistener*>(paused));
    };
    event_base_once(evconnlistener_get_base(listener), -1, EV_TIMEOUT, resume, listener, &pause);
}

evconnlistener* Listen(event_base& base, const std::string& host, std::uint16_t port) {
    const auto refusal = [&](const char* reason) {
        return std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}; choose another address or port", host, port, reason));
    };
    // IPv4 only, which PortOf relies on when it reads a sockaddr_in.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw refusal(gai_strerror(error));
    }
    const Owned<addrinfo, freeaddrinfo> address(found);
    // Without a callback the listener accepts nothing yet; evhttp_bind_listener sets one and takes
    // ownership. LEV_OPT_REUSEABLE lets a restarted server bind while old connections linger in
    // TIME_WAIT.
    evconnlistener* listener = evconnlistener_new_bind(
        &base, nullptr, nullptr, LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC | LEV_OPT_REUSEABLE, SOMAXCONN,
        address->ai_addr, static_cast<int>(address->ai_addrlen));
    if (!listener) throw refusal(std::strerror(errno));

    const int on = 1;  // Accepted sockets inherit it.
    setsockopt(evconnlistener_get_fd(listener), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    evconnlistener_set_error_cb(listener, PauseAccepting);
    return listener;
}

// Asks the socket instead of repeating the requested port, since for port 0 the system picks one.
std::uint16_t PortOf(evconnlistener* listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(evconnlistener_get_fd(listener), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bufferevent* AcceptTls(event_base* base, void* context) {
    // No socket yet (-1): evhttp attaches the accepted one afterwards. Freeing the stream also
    // frees its SSL object and closes the socket.
    bufferevent* stream = bufferevent_openssl_socket_new(base, -1, SSL_new(static_cast<SSL_CTX*>(context)),
                                                         BUFFEREVENT_SSL_ACCEPTING, BEV_OPT_CLOSE_ON_FREE);
    // A client that closes its socket without TLS's closing message then counts as an ordinary
    // end, not as an error.
    if (stream) bufferevent_openssl_set_allow_dirty_shutdown(stream, 1);
    return stream;
}

HttpRequest ReadRequest(evhttp_request* incoming) {
    HttpRequest request;
    // Only GET and POST get this far, by the constructor's evhttp_set_allowed_methods.
    request.method =
        evhttp_request_get_command(incoming) == EVHTTP_REQ_GET ? HttpMethod::Get : HttpMethod::Post;
    request.path = evhttp_request_get_uri(incoming);

    const char* authorization =
        evhttp_find_header(evhttp_request_get_input_headers(incoming), "Authorization");
    // "Bearer abc" gives "abc"; another scheme, such as "Basic abc", leaves the bearer empty.
    if (authorization && std::string_view(authorization).starts_with(kBearerPrefix)) {
        request.bearer = authorization + kBearerPrefix.size();
    }

    evbuffer* body = evhttp_request_get_input_buffer(incoming);
    request.body.resize(evbuffer_get_length(body));
    evbuffer_remove(body, request.body.data(), request.body.size());

    char* peer = nullptr;
    ev_uint16_t peerPort = 0;
    evhttp_connection_get_peer(evhttp_request_get_connection(incoming), &peer, &peerPort);
    if (peer) request.peer = peer;
    return request;
}

// Called from libevent's C code, which an exception must not cross. The client gets a 500 with an
// empty body, and the reason goes only to the log.
void Answer(evhttp_request* incoming, void* handler) {
    HttpResponse response;
    try {
        response = (*static_cast<HttpHandler*>(handler))(ReadRequest(incoming));
    } catch (const std::exception& error) {
        log::Error("A request ended in an exception: {}", error.what());
        response = {.status = HTTP_INTERNAL, .contentType = "text/plain"};
    }
    evkeyvalq* headers = evhttp_request_get_output_headers(incoming);
    evhttp_add_header(headers, "Content-Type", response.contentType.c_str());
    evhttp_add_header(headers, "Cache-Control", "no-store");
    evbuffer_add(evhttp_request_get_output_buffer(incoming), response.body.data(), response.body.size());
    // Without a reason libevent adds the standard phrase, and without a buffer it sends what is
    // already in the output. The request is libevent's again after this call.
    evhttp_send_reply(incoming, response.status, nullptr, nullptr);
}

/// OpenSSL writes to sockets in a way that would end the process when a client has hung up.
void BlockBrokenPipeSignal() {
    // Changes the mask of the calling thread only. A write to a closed socket then fails with
    // EPIPE instead.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// The order matters: members are destroyed from the last to the first, so `http`, with its
// listener and connections, goes before the `base` it runs on.
struct HttpsServer::Loop {
    Owned<SSL_CTX, SSL_CTX_free> tls;
    Owned<event_base, event_base_free> base = MakeEventBase();
    Owned<evhttp, evhttp_free> http{evhttp_new(base.get())};
    std::uint16_t port = 0;
    HttpHandler handler;
    std::thread thread;
};

HttpsServer::HttpsServer(const std::string& host, std::uint16_t port, const Certificate& certificate)
    : loop_(std::make_unique<Loop>()) {
    loop_->tls = MakeTlsContext(certificate);
    evhttp* http = loop_->http.get();
    evhttp_set_bevcb(http, AcceptTls, loop_->tls.get());
    evhttp_set_gencb(http, Answer, &loop_->handler);
    evhttp_set_allowed_methods(http, EVHTTP_REQ_GET | EVHTTP_REQ_POST);
    evhttp_set_max_headers_size(http, kMaxHeaderBytes);
    evhttp_set_max_body_size(http, kMaxHttpRequestBytes);
    evhttp_set_timeout(http, kIdleSeconds);

    evconnlistener* listener = Listen(*loop_->base, host, port);
    evhttp_bind_listener(http, listener);
    loop_->port = PortOf(listener);
}

HttpsServer::~HttpsServer() {
    if (!loop_->thread.joinable()) return;
    // Queued as an event rather than set as a flag, so it also ends a loop that the new thread
    // hasn't entered yet.
    event_base_loopexit(loop_->base.get(), nullptr);
    loop_->thread.join();
}

std::uint16_t HttpsServer::Port() const {
    return loop_->port;
}

void HttpsServer::Start(HttpHandler handler) {
    // Set before the thread exists, because Answer reads it there without a lock. Call Start only
    // once: assigning over a running thread ends the process.
    loop_->handler = std::move(handler);
    loop_->thread = std::thread([base = loop_->base.get()] {
        BlockBrokenPipeSignal();
        // The flag keeps the loop from returning at a moment when no event is registered.
        event_base_loop(base, EVLOOP_NO_EXIT_ON_EMPTY);
    });
}

}  // namespace railhead::protocol
