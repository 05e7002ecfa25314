#pragma once

// The server-side functions: requests like the operations, with the function's name in the path and its one
// argument as the body. A call that changes something is also stored as a player event.

#include "protocol/accounts/records.h"

namespace railhead::protocol::api::function {

inline constexpr std::string_view kPathPrefix = "/v1/function/";
inline constexpr std::string_view kPlayerIdMember = "PlayFabId";

/// For the caller only. Values are summed, except "Killstreak" (the highest) and "Rank" (the last).
struct SetPlayerStatistics {
    static constexpr std::string_view kPath = "/v1/function/SetPlayerStatistics";
    using Answer = Done;

    std::string playerId;
    std::string key;
    std::int32_t value = 0;

    void Members(auto& member) {
        member(kPlayerIdMember, playerId);
        member("Key", key);
        member("Value", value);
    }
};

/// Another name for the same.
struct IncrementPlayerStatistics : SetPlayerStatistics {
    static constexpr std::string_view kPath = "/v1/function/IncrementPlayerStatistics";
};

/// For the caller only, and for no statistic but "Rank".
struct SetPlayerRank {
    static constexpr std::string_view kPath = "/v1/function/SetPlayerRank";
    using Answer = Done;

    std::string playerId;
    Statistics statistics;

    void Members(auto& member) {
        member(kPlayerIdMember, playerId);
        member("Statistics", statistics);
    }
};

struct GetPlayerStatistics {
    static constexpr std::string_view kPath = "/v1/function/GetPlayerStatistics";
    using Answer = Statistics;

    std::string playerId;

    void Members(auto& member) { member(kPlayerIdMember, playerId); }
};

struct GetPlayerCharacterData {
    static constexpr std::string_view kPath = "/v1/function/GetPlayerCharacterData";
    using Answer = CharacterData;

    std::string playerId;

    void Members(auto& member) { member(kPlayerIdMember, playerId); }
};

struct AddUserVirtualCurrency {
    static constexpr std::string_view kPath = "/v1/function/AddUserVirtualCurrency";
    using Answer = Balance;

    std::int32_t amount = 0;

    void Members(auto& member) { member("Amount", amount); }
};

struct SubtractUserVirtualCurrency {
    static constexpr std::string_view kPath = "/v1/function/SubtractUserVirtualCurrency";
    using Answer = Balance;

    std::int32_t amount = 0;

    void Members(auto& member) { member("Amount", amount); }
};

/// This and the next two act on the caller's entry on the other player's list.
struct AddFriend {
    static constexpr std::string_view kPath = "/v1/function/AddFriend";
    using Answer = Done;

    std::string friendId;

    void Members(auto& member) { member("FriendId", friendId); }
};

struct SetFriendTag {
    static constexpr std::string_view kPath = "/v1/function/SetFriendTag";
    using Answer = Done;

    std::string friendId;
    std::vector<std::string> tags;

    void Members(auto& member) {
        member("FriendId", friendId);
        member("Tags", tags);
    }
};

struct RemoveFriend {
    static constexpr std::string_view kPath = "/v1/function/RemoveFriend";
    using Answer = Done;

    std::string friendId;

    void Members(auto& member) { member("FriendId", friendId); }
};

struct SendVerificationEmail {
    static constexpr std::string_view kPath = "/v1/function/SendVerificationEmail";
    using Answer = Done;

    void Members(auto& /*member*/) {}
};

struct SendRecoveryEmail {
    static constexpr std::string_view kPath = "/v1/function/SendRecoveryEmail";
    using Answer = Done;

    void Members(auto& /*member*/) {}
};

struct GetTime {
    static constexpr std::string_view kPath = "/v1/function/GetTime";
    using Answer = ServerTime;

    void Members(auto& /*member*/) {}
};

}  // namespace railhead::protocol::api::function
