#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

#include "harness/cluster.h"
#include "online/rooms/room_behaviour.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"

namespace railhead::test {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

/// A client that writes down its room callbacks.
struct Guest {
    harness::Client& client;
    Lines heard;
    std::vector<FriendPresence> friends;
    /// Creates this room when a search fails, as the game does.
    std::optional<RoomOptions> fallback;
    /// Takes Blue while it has fewer than three players and else Red, as the game does.
    bool picksTeam = false;

    RoomsClient* operator->() { return &client.Use<RoomsClient>(); }
    Room& room() { return (*this)->CurrentRoom(); }
    RoomPlayer& self() { return (*this)->LocalPlayer(); }
    bool HasHeard(const std::string& line) const { return std::ranges::count(heard, line) > 0; }
    /// What it has heard since the last time.
    Lines News() { return std::exchange(heard, {}); }
};

/// A host and its guests.
class Venue {
public:
    LoggedLines log;
    harness::Cluster cluster;

    explicit Venue(harness::ClusterSettings settings = {});

    /// Logged in, but not connected.
    Guest& AddGuest();
    Guest& Connect(Guest& guest);
    Guest& Arrive() { return Connect(AddGuest()); }
    Guest& ArriveAsBot();
    /// Creates the room unless it exists, and joins it otherwise.
    Guest& Enter(Guest& guest, const RoomOptions& options);
    Guest& ArriveIn(const RoomOptions& options) { return Enter(Arrive(), options); }

    /// Throws when `done` is still false after `limit`.
    void Await(const std::function<bool()>& done, harness::Cluster::Duration limit = 10s);
    void Await(Guest& guest, const std::string& line, harness::Cluster::Duration limit = 10s);
    /// Runs until all that the guests have sent so far has been relayed and heard.
    void Settle();

private:
    std::deque<Guest> guests_;
};

/// A fixture whose cases run in memory and over loopback sockets.
class OnBothTransports : public testing::TestWithParam<harness::Transport> {
public:
    static auto Transports() {
        return testing::Values(harness::Transport::Memory, harness::Transport::Loopback);
    }
    static std::string Name(const testing::TestParamInfo<harness::Transport>& info) {
        return info.param == harness::Transport::Memory ? "Memory" : "Loopback";
    }
};

}  // namespace railhead::test
