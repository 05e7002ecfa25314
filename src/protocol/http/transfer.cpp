#include "protocol/http/transfer.h"

#include <stdexcept>

namespace railhead::protocol {

void StartCurl() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) throw std::runtime_error("Cannot start libcurl; check its installation");
}

Transfer::Transfer(const std::string& url, std::chrono::milliseconds timeout) {
    StartCurl();
    handle_.reset(curl_easy_init());
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // A web proxy named in the environment reaches neither loopback nor a mail relay.
    Set(CURLOPT_PROXY, "");
}

void Transfer::Append(CURLoption listOption, const std::string& line) {
    list_.reset(curl_slist_append(list_.release(), line.c_str()));
    Set(listOption, list_.get());
}

}  // namespace railhead::protocol
