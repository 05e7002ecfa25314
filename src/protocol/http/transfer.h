#pragma once

#include <curl/curl.h>

#include <chrono>
#include <string>

#include "protocol/http/owned.h"

namespace railhead::protocol {

/// Must come before any other use of libcurl. Any thread may call it, any number of times.
void StartCurl();

/// One libcurl transfer, with the settings that ours have in common.
class Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout);

    /// libcurl copies texts, but not bodies.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(handle_.get(), option, value);
    }
    /// Adds a line to the transfer's one list (headers or recipients).
    void Append(CURLoption listOption, const std::string& line);
    CURL* Handle() const { return handle_.get(); }

private:
    Owned<curl_slist, curl_slist_free_all> list_;
    Owned<CURL, curl_easy_cleanup> handle_;
};

}  // namespace railhead::protocol
