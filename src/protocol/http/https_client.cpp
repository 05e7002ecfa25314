/*
 * Sends HTTP requests to one server over TLS, with libcurl's multi interface on a thread of its
 * own. Send files the callback under a new id and puts the request in `waiting_`; the thread
 * starts it, gathers the answer and puts the result in `ended_`; Poll then finds the callback by
 * that id and runs it on the caller's thread. The mutex guards just those two lists: `callbacks_`
 * and `lastId_` belong to the caller's thread, `running_` to the other while it runs.
 */
#include "protocol/http/https_client.h"

#include <fmt/format.h>
#include <sodium.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "protocol/bytes.h"
#include "protocol/http/transfer.h"
#include "protocol/realtime.h"

namespace railhead::protocol {
namespace {

constexpr long kMaxConnections = 4;
/// Less than the server's patience, so that no request is sent down a connection that is about to close.
constexpr long kMaxIdleSeconds = 20;
constexpr int kLongestWaitMs = 60'000;

// libcurl wants the pin in base64, while the address holds hex: a digest of 32 bytes becomes 44
// characters, and the buffer has room for the closing zero. When FromHex yields nothing, the pin
// is a bare "sha256//", which matches no key.
std::string PinOf(const std::string& fingerprint) {
    const Bytes digest = FromHex(fingerprint).value_or(Bytes{});
    std::vector<char> base64(sodium_base64_encoded_len(digest.size(), sodium_base64_VARIANT_ORIGINAL));
    sodium_bin2base64(base64.data(), base64.size(), digest.data(), digest.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    return fmt::format("sha256//{}", base64.data());
}

// Taking fewer bytes than offered makes libcurl abort the transfer, so an answer above the limit
// ends in Failed, as NoAnswer.
std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + count > kMaxHttpResponseBytes) return 0;
    text.append(bytes, count);
    return count;
}

/// The frame's thread only moves requests and results through two lists; libcurl runs on the other.
class HttpsClient : public HttpClient {
public:
    explicit HttpsClient(const ServerAddress& server)
        : server_(fmt::format("{}:{}", server.host, server.port)), pin_(PinOf(server.fingerprint)) {
        StartCurl();
        multi_.reset(curl_multi_init());
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnections);
        curl_multi_setopt(multi_.get(), CURLMOPT_MAXCONNECTS, kMaxConnections);
        // Started last, because Run uses `multi_` at once.
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~HttpsClient() override {
        // The stop comes before the wake-up; the other way round, the thread could wake, see no
        // stop and sleep again.
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    void Send(HttpRequest request, Callback done) override {
        callbacks_.emplace(++lastId_, std::move(done));
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(lastId_, std::move(request));
        // Not lost if the thread is busy elsewhere: its next curl_multi_poll then returns at once.
        curl_multi_wakeup(multi_.get());
    }

    void Poll() override {
        if (callbacks_.empty()) return;
        // Each callback leaves the map before it runs, and no lock is held, so it may call Send.
        for (const auto& [id, result] : Take(ended_)) callbacks_.extract(id).mapped()(result);
    }

private:
    using Id = std::uint64_t;

    struct Running {
        Id id;
        Transfer transfer;
        std::string answer;
    };

    template <class List>
    List Take(List& shared) {
        const std::scoped_lock lock(mutex_);
        return std::exchange(shared, {});
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& [id, request] : Take(waiting_)) Begin(id, request);
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            // libcurl's message is valid only until its handle is removed, so Finish gets the two
            // values, not the message.
            while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
                Finish(ended->easy_handle, ended->data.result);
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
        // libcurl wants the easy handles taken out of the multi handle before they are freed.
        for (const auto& [handle, running] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void Begin(Id id, const HttpRequest& request) {
        Transfer transfer("https://" + server_ + request.path,
                          std::chrono::duration_cast<std::chrono::milliseconds>(kDefaultTimeout));
        // No authority vouches for the certificate. The pin does, and is checked before anything is sent.
        transfer.Set(CURLOPT_SSL_VERIFYPEER, 0L);
        transfer.Set(CURLOPT_SSL_VERIFYHOST, 0L);
        transfer.Set(CURLOPT_PINNEDPUBLICKEY, pin_.c_str());
        transfer.Set(CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
        // HttpsServer listens on IPv4 only.
        transfer.Set(CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
        if (!request.bearer.empty())
            transfer.Append(CURLOPT_HTTPHEADER, "Authorization: Bearer " + request.bearer);
        if (request.method == HttpMethod::Post) {
            transfer.Append(CURLOPT_HTTPHEADER, "Content-Type: application/json");
            // An empty value drops the header, with which libcurl may hold a larger body back
            // while it waits for "100 Continue".
            transfer.Append(CURLOPT_HTTPHEADER, "Expect:");
            // The size must come first: the next option copies that many bytes, and without it
            // would stop at a zero byte. A copy is needed because `request` is gone before the
            // transfer ends.
            transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            transfer.Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }

        CURL* handle = transfer.Handle();
        // Nodes of a map don't move, so the address of `answer` stays good until Finish. It can be
        // taken only now, after the move into the map.
        Running& running = running_.emplace(handle, Running{id, std::move(transfer)}).first->second;
        running.transfer.Set(CURLOPT_WRITEFUNCTION, &Collect);
        running.transfer.Set(CURLOPT_WRITEDATA, &running.answer);
        curl_multi_add_handle(multi_.get(), handle);
    }

    void Finish(CURL* handle, CURLcode code) {
        // Keeps the handle alive to the end of this function: Answered reads from it, and it must
        // leave `multi_` before it is freed.
        Running running = std::move(running_.extract(handle).mapped());
        HttpResult result = code == CURLE_OK ? Answered(handle, std::move(running.answer)) : Failed(code);
        curl_multi_remove_handle(multi_.get(), handle);
        const std::scoped_lock lock(mutex_);
        ended_.emplace_back(running.id, std::move(result));
    }

    // Any status counts as an answer, 404 and 500 too. `type` is null without the header, and
    // otherwise points into the handle, so it is copied.
    static HttpResult Answered(CURL* handle, std::string body) {
        long status = 0;
        const char* type = nullptr;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
        return {.response = {static_cast<int>(status), type ? type : "", std::move(body)}};
    }

    HttpResult Failed(CURLcode code) const {
        switch (code) {
            case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
                return {
                    HttpFailure::WrongFingerprint,
                    fmt::format("The server at {} has another fingerprint; ask its operator for the address",
                                server_)};
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
            case CURLE_SSL_CONNECT_ERROR:
                return {HttpFailure::Unreachable,
                        fmt::format("Cannot reach {}: {}", server_, curl_easy_strerror(code))};
            // Timeouts and oversized answers land here. The request may have gone out by then,
            // whereas the cases above fail while connecting.
            default:
                return {HttpFailure::NoAnswer,
                        fmt::format("No answer from {}: {}", server_, curl_easy_strerror(code))};
        }
    }

    const std::string server_;
    const std::string pin_;

    Id lastId_ = 0;
    std::map<Id, Callback> callbacks_;

    std::mutex mutex_;
    std::vector<std::pair<Id, HttpRequest>> waiting_;
    std::vector<std::pair<Id, HttpResult>> ended_;

    Owned<CURLM, curl_multi_cleanup> multi_;
    std::map<CURL*, Running> running_;
    // Declared last, so destroyed and joined first, while `running_` and `multi_` still exist.
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpsClient(const ServerAddress& server) {
    return std::make_unique<HttpsClient>(server);
}

}  // namespace railhead::protocol
