#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "protocol/http/smtp.h"
#include "services/accounts/account_store.h"

namespace railhead::services {

/// Takes the mails in the outbox to an SMTP relay, on a thread and a database connection of its own.
/// A mail that the relay did not take stays in the outbox and is tried again.
class MailCourier {
public:
    MailCourier(const std::filesystem::path& database, protocol::SmtpRelay relay);

private:
    void Run(const std::stop_token& stop);
    /// False when something could not be delivered.
    bool EmptyOutbox(const std::stop_token& stop);

    std::unique_ptr<AccountStore> store_;
    protocol::SmtpRelay relay_;
    std::jthread thread_;
};

}  // namespace railhead::services
