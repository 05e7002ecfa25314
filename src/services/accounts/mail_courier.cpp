/*
 * Polls the outbox in the store and sends what it finds through the relay, one mail at a time. Run
 * repeats EmptyOutbox, with a short pause after a clean pass and a long one after a failure, until
 * a stop is requested.
 */
#include "services/accounts/mail_courier.h"

#include <condition_variable>
#include <mutex>

#include "base/log.h"

namespace railhead::services {
namespace {

constexpr std::chrono::milliseconds kPollInterval{250};
constexpr std::chrono::milliseconds kRetryInterval = std::chrono::seconds(30);

}  // namespace

MailCourier::MailCourier(const std::filesystem::path& database, protocol::SmtpRelay relay)
    : store_(OpenAccountStore(database)),
      relay_(std::move(relay)),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void MailCourier::Run(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any pause;
    while (!stop.stop_requested()) {
        // Nothing notifies this wait and the mutex guards no data. It is a sleep that a stop
        // request cuts short.
        pause.wait_for(lock, stop, EmptyOutbox(stop) ? kPollInterval : kRetryInterval, [] { return false; });
    }
}

bool MailCourier::EmptyOutbox(const std::stop_token& stop) {
    bool emptied = true;
    try {
        for (const Mail& mail : store_->Outbox()) {
            if (stop.stop_requested()) break;
            if (const auto problem =
                    SendMail(relay_, {mail.to, mail.subject, mail.body, mail.queued}, stop)) {
                log::Warning("The relay did not take mail {}: {}", mail.id, *problem);
                emptied = false;
            } else {
                // Removed after the relay took it: a failure in between sends the mail twice
                // rather than losing it.
                store_->RemoveMail(mail.id);
            }
        }
    } catch (const StoreError& error) {
        log::Error("{}", error.what());
        return false;
    }
    return emptied;
}

}  // namespace railhead::services
