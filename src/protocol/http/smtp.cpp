/*
 * Sends one mail through libcurl and blocks until it is done. SendMail composes the whole text
 * first; libcurl then draws it through Feed and asks ShouldStop now and then whether to give up.
 */
#include "protocol/http/smtp.h"

#include <fmt/chrono.h>

#include "protocol/http/transfer.h"

namespace railhead::protocol {
namespace {

constexpr std::chrono::seconds kTimeout{20};

std::string Compose(const SmtpRelay& relay, const Letter& letter) {
    std::string text = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: Railhead <{}>\r\nTo: <{}>\r\nSubject: {}\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n",
        fmt::gmtime(letter.date.time_since_epoch().count()), relay.sender, letter.to, letter.subject);
    for (const char character : letter.body) {
        // Mail lines end in CRLF: "a\nb" becomes "a\r\nb". A leading dot needs no care, as libcurl
        // escapes it.
        if (character == '\n') text += '\r';
        text += character;
    }
    return text;
}

std::size_t Feed(char* buffer, std::size_t size, std::size_t count, void* unsent) {
    auto& text = *static_cast<std::string_view*>(unsent);
    // Copies what fits and moves the view on: 100 bytes through a buffer of 64 go as 64, then 36,
    // then 0, which ends the mail.
    const std::size_t copied = text.copy(buffer, size * count);
    text.remove_prefix(copied);
    return copied;
}

int ShouldStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but 0 aborts the transfer, and SendMail returns libcurl's text for that.
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

}  // namespace

std::optional<std::string> SendMail(const SmtpRelay& relay, const Letter& letter, std::stop_token stop) {
    const std::string text = Compose(relay, letter);
    std::string_view unsent = text;

    Transfer transfer(relay.url, kTimeout);
    transfer.Set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With a user, TLS is a must, so the password isn't sent in the clear; without one, plain text
    // will do if TLS isn't offered.
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(relay.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!relay.user.empty()) {
        transfer.Set(CURLOPT_USERNAME, relay.user.c_str());
        transfer.Set(CURLOPT_PASSWORD, relay.password.c_str());
    }
    transfer.Set(CURLOPT_MAIL_FROM, relay.sender.c_str());
    transfer.Append(CURLOPT_MAIL_RCPT, letter.to);
    transfer.Set(CURLOPT_UPLOAD, 1L);
    transfer.Set(CURLOPT_READFUNCTION, &Feed);
    transfer.Set(CURLOPT_READDATA, &unsent);
    // Without this libcurl never calls ShouldStop.
    transfer.Set(CURLOPT_NOPROGRESS, 0L);
    transfer.Set(CURLOPT_XFERINFOFUNCTION, &ShouldStop);
    transfer.Set(CURLOPT_XFERINFODATA, &stop);

    const CURLcode code = curl_easy_perform(transfer.Handle());
    if (code == CURLE_OK) return std::nullopt;
    return curl_easy_strerror(code);
}

}  // namespace railhead::protocol
