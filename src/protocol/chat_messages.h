/*
 * Defines what a chat client and the service say to each other as two variants, one for each
 * direction, next to limits for them. The structs are plain data and do not enforce the limits
 * themselves.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace railhead::protocol::chat {

inline constexpr int kOffline = 0;
inline constexpr int kOnline = 2;

// In bytes, not characters: room for 682 characters that take three bytes each in UTF-8.
inline constexpr std::size_t kMaxTextBytes = 2048;
/// Of a user id or a channel.
inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::size_t kMaxWatched = 2000;
inline constexpr std::size_t kMaxChannels = 32;

struct SetStatus {
    // A default-constructed Request holds its first alternative, this struct, and so says offline.
    int status = kOffline;
};
struct Watch {
    std::vector<std::string> userIds;
};
struct Unwatch {
    std::vector<std::string> userIds;
};
struct SendPrivate {
    std::string receiver;
    std::string text;
};
struct Subscribe {
    std::string channel;
};
struct Unsubscribe {
    std::string channel;
};
struct Publish {
    std::string channel;
    std::string text;
};

/// From a client to the service.
using Request = std::variant<SetStatus, Watch, Unwatch, SendPrivate, Subscribe, Unsubscribe, Publish>;

struct Status {
    std::string userId;
    int status = kOffline;
};
struct Private {
    std::string sender;
    std::string text;
};
// Unlike Private it names the channel, by which a client with several subscriptions can tell the
// lines apart.
struct Line {
    std::string channel;
    std::string sender;
    std::string text;
};

/// From the service to a client.
using Notice = std::variant<Status, Private, Line>;

}  // namespace railhead::protocol::chat
