#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace railhead::services {

/// The work and memory that Argon2id spends on one password. Each stored hash remembers its own.
struct PasswordCost {
    unsigned passes = 2;
    std::size_t memoryBytes = 19 << 20;

    /// For tests, and for passwords that are too random to be guessed anyway.
    static constexpr PasswordCost Lowest() { return {.passes = 1, .memoryBytes = 8 << 10}; }
};

/// How much one party may do within `window`. All are well above what the game needs.
struct AccountLimits {
    std::chrono::seconds window = std::chrono::minutes(10);
    /// Per network address and account, so that a stranger cannot lock the owner out.
    int wrongPasswords = 10;
    /// Per network address. The sign-up form tries a login for each letter typed.
    int failedLogins = 500;
    int newAccounts = 2000;
    /// Per account.
    int mails = 10;
    int reportsAndEvents = 200;
};

/// What ships with the game: the defaults of the title data, and the catalog "Main".
struct TitleContent {
    std::map<std::string, std::string> titleData;
    /// Item id to its price in coins.
    std::map<std::string, std::int32_t> catalog;

    /// Reads title_data.json and catalog.json. Throws std::runtime_error when one is missing or malformed.
    static TitleContent Load(const std::filesystem::path& assetFolder);
};

struct AccountsSettings {
    TitleContent content;
    PasswordCost passwordCost;
    AccountLimits limits;
    /// How links in mails begin: "https://host:port".
    std::string publicUrl = "https://localhost";
};

}  // namespace railhead::services
