#pragma once

// The requests of the accounts service. Each is POSTed as JSON to its `kPath`, and answered with its `Answer`
// (status 200) or with an Error.

#include "base/json.h"
#include "protocol/accounts/records.h"

namespace railhead::protocol::api {

struct LoginWithDevice {
    static constexpr std::string_view kPath = "/v1/login/device";
    using Answer = Session;

    std::string deviceId;
    /// Makes a guest account when the device has none.
    bool createAccount = false;

    void Members(auto& member) {
        member("DeviceId", deviceId);
        member("CreateAccount", createAccount);
    }
};

struct LoginWithEmail {
    static constexpr std::string_view kPath = "/v1/login/email";
    using Answer = Session;

    std::string email;
    std::string password;

    void Members(auto& member) {
        member("Email", email);
        member("Password", password);
    }
};

struct LoginWithUserName {
    static constexpr std::string_view kPath = "/v1/login/user-name";
    using Answer = Session;

    std::string userName;
    std::string password;

    void Members(auto& member) {
        member("UserName", userName);
        member("Password", password);
    }
};

/// Makes a guest a full account, keeping its progress.
struct AddCredentials {
    static constexpr std::string_view kPath = "/v1/account/credentials";
    using Answer = Done;

    std::string userName;
    std::string email;
    std::string password;

    void Members(auto& member) {
        member("UserName", userName);
        member("Email", email);
        member("Password", password);
    }
};

/// Mails a link that sets a new password. Needs no ticket.
struct RecoverAccount {
    static constexpr std::string_view kPath = "/v1/account/recover";
    using Answer = Done;

    std::string email;
    /// The service serves one game and does not read it.
    std::string titleId;

    void Members(auto& member) {
        member("Email", email);
        member("TitleId", titleId);
    }
};

struct GetMultiplayerToken {
    static constexpr std::string_view kPath = "/v1/multiplayer-token";
    using Answer = MultiplayerToken;

    void Members(auto& /*member*/) {}
};

struct GetProfile {
    static constexpr std::string_view kPath = "/v1/account/profile";
    using Answer = Profile;

    void Members(auto& /*member*/) {}
};

/// By the id when one is given, else by the name.
struct FindAccount {
    static constexpr std::string_view kPath = "/v1/account/find";
    using Answer = AccountInfo;

    std::string displayName;
    std::string playerId;

    void Members(auto& member) {
        member("DisplayName", displayName);
        member("PlayerId", playerId);
    }
};

struct SetDisplayName {
    static constexpr std::string_view kPath = "/v1/account/display-name";
    using Answer = AccountInfo;

    std::string displayName;

    void Members(auto& member) { member("DisplayName", displayName); }
};

/// Mails a link that confirms the address.
struct SetContactEmail {
    static constexpr std::string_view kPath = "/v1/account/contact-email";
    using Answer = Done;

    std::string email;
    /// The service serves one game and does not read it.
    std::string titleId;

    void Members(auto& member) {
        member("Email", email);
        member("TitleId", titleId);
    }
};

struct GetTitleData {
    static constexpr std::string_view kPath = "/v1/title-data";
    using Answer = Texts;

    void Members(auto& /*member*/) {}
};

struct GetUserData {
    static constexpr std::string_view kPath = "/v1/user-data/get";
    using Answer = Texts;

    void Members(auto& /*member*/) {}
};

/// Writes all the given keys or none; other keys stay as they are.
struct UpdateUserData {
    static constexpr std::string_view kPath = "/v1/user-data/update";
    using Answer = Done;

    std::map<std::string, std::string> data;

    void Members(auto& member) { member("Data", data); }
};

struct GetStatistics {
    static constexpr std::string_view kPath = "/v1/statistics";
    using Answer = Statistics;

    void Members(auto& /*member*/) {}
};

struct GetLeaderboard {
    static constexpr std::string_view kPath = "/v1/leaderboard/top";
    using Answer = Leaderboard;

    std::string statisticName;
    int maxResults = 20;

    void Members(auto& member) {
        member("StatisticName", statisticName);
        member("MaxResults", maxResults);
    }
};

/// Empty when the caller is not on the board.
struct GetLeaderboardAroundPlayer {
    static constexpr std::string_view kPath = "/v1/leaderboard/around";
    using Answer = Leaderboard;

    std::string statisticName;
    int maxResults = 1;

    void Members(auto& member) {
        member("StatisticName", statisticName);
        member("MaxResults", maxResults);
    }
};

struct GetInventory {
    static constexpr std::string_view kPath = "/v1/shop/inventory";
    using Answer = Inventory;

    void Members(auto& /*member*/) {}
};

struct GetCatalog {
    static constexpr std::string_view kPath = "/v1/shop/catalog";
    using Answer = std::vector<CatalogItem>;

    std::string catalog{kCatalog};

    void Members(auto& member) { member("Catalog", catalog); }
};

struct PurchaseItem {
    static constexpr std::string_view kPath = "/v1/shop/purchase";
    using Answer = Balance;

    std::string itemId;
    /// Must be the catalog's.
    std::int32_t price = 0;
    std::string catalog{kCatalog};
    std::string currency{kCurrency};

    void Members(auto& member) {
        member("ItemId", itemId);
        member("Price", price);
        member("Catalog", catalog);
        member("Currency", currency);
    }
};

struct GetFriends {
    static constexpr std::string_view kPath = "/v1/friends/list";
    using Answer = std::vector<Friend>;

    void Members(auto& /*member*/) {}
};

/// This and the next two act on the caller's own list.
struct AddFriend {
    static constexpr std::string_view kPath = "/v1/friends/add";
    using Answer = Done;

    std::string friendId;

    void Members(auto& member) { member("FriendId", friendId); }
};

struct SetFriendTags {
    static constexpr std::string_view kPath = "/v1/friends/tag";
    using Answer = Done;

    std::string friendId;
    std::vector<std::string> tags;

    void Members(auto& member) {
        member("FriendId", friendId);
        member("Tags", tags);
    }
};

struct RemoveFriend {
    static constexpr std::string_view kPath = "/v1/friends/remove";
    using Answer = Done;

    std::string friendId;

    void Members(auto& member) { member("FriendId", friendId); }
};

struct ReportPlayer {
    static constexpr std::string_view kPath = "/v1/report";
    using Answer = Done;

    std::string reporteeId;
    std::string comment;

    void Members(auto& member) {
        member("ReporteeId", reporteeId);
        member("Comment", comment);
    }
};

struct WritePlayerEvent {
    static constexpr std::string_view kPath = "/v1/event";
    using Answer = Done;

    std::string eventName;
    Json body;

    void Members(auto& member) {
        member("EventName", eventName);
        member("Body", body);
    }
};

}  // namespace railhead::protocol::api
