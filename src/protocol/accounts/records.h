#pragma once

// What the accounts service answers with. Times are ISO 8601 in UTC.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace railhead::protocol::api {

inline constexpr std::string_view kCatalog = "Main";
inline constexpr std::string_view kCurrency = "CN";

// User data that only the operator may write.
inline constexpr std::string_view kBotRecord = "bot";
inline constexpr std::string_view kDeveloperRecord = "Developer_Settings";
inline constexpr std::string_view kRegionRecord = "region";

// The tags on a friend list.
inline constexpr std::string_view kUnconfirmedTag = "Unconfirmed";
inline constexpr std::string_view kRequestTag = "Request";
inline constexpr std::string_view kConfirmedTag = "Confirmed";

/// The answer that says no more than "it is stored".
struct Done {
    void Members(auto& /*member*/) {}
};

struct Session {
    std::string playerId;
    /// Good for 24 hours. Every request but logins and recovery must carry it.
    std::string ticket;

    void Members(auto& member) {
        member("PlayerId", playerId);
        member("Ticket", ticket);
    }
};

/// What rooms, chat and voice want to see, along with the player id.
struct MultiplayerToken {
    std::string token;

    void Members(auto& member) { member("Token", token); }
};

/// What anybody may know of an account.
struct AccountInfo {
    std::string playerId;
    /// Empty until the player has chosen one.
    std::string displayName;
    std::string created;

    void Members(auto& member) {
        member("PlayerId", playerId);
        member("DisplayName", displayName);
        member("Created", created);
    }
};

struct ContactEmail {
    std::string address;
    bool confirmed = false;

    void Members(auto& member) {
        member("Address", address);
        member("Confirmed", confirmed);
    }
};

struct Profile {
    AccountInfo account;
    std::vector<ContactEmail> contactEmails;

    void Members(auto& member) {
        member("Account", account);
        member("ContactEmails", contactEmails);
    }
};

/// Title data or user data.
struct Texts {
    std::map<std::string, std::string> data;

    void Members(auto& member) { member("Data", data); }
};

struct Statistic {
    std::string name;
    std::int32_t value = 0;
    /// The number of the week for a weekly statistic; otherwise 0.
    int version = 0;

    void Members(auto& member) {
        member("StatisticName", name);
        member("Value", value);
        member("Version", version);
    }
};

using Statistics = std::vector<Statistic>;

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    /// Counted from 0.
    int position = 0;
    std::int32_t statValue = 0;
    Statistics statistics;

    void Members(auto& member) {
        member("PlayerId", playerId);
        member("DisplayName", displayName);
        member("Position", position);
        member("StatValue", statValue);
        member("Statistics", statistics);
    }
};

using Leaderboard = std::vector<LeaderboardEntry>;

struct Inventory {
    std::vector<std::string> items;
    /// By currency.
    std::map<std::string, std::int32_t> balances;

    void Members(auto& member) {
        member("Items", items);
        member("Balances", balances);
    }
};

struct CatalogItem {
    std::string itemId;
    /// By currency.
    std::map<std::string, std::int32_t> prices;

    void Members(auto& member) {
        member("ItemId", itemId);
        member("Prices", prices);
    }
};

/// The coins that are left.
struct Balance {
    std::int32_t balance = 0;

    void Members(auto& member) { member("Balance", balance); }
};

struct Friend {
    std::string playerId;
    std::string displayName;
    std::vector<std::string> tags;
    Statistics statistics;

    void Members(auto& member) {
        member("PlayerId", playerId);
        member("DisplayName", displayName);
        member("Tags", tags);
        member("Statistics", statistics);
    }
};

struct UserRecord {
    std::string value;

    void Members(auto& member) { member("Value", value); }
};

struct CharacterData {
    std::optional<UserRecord> skin;

    void Members(auto& member) { member("skin", skin); }
};

struct ServerTime {
    std::string time;

    void Members(auto& member) { member("Time", time); }
};

}  // namespace railhead::protocol::api
