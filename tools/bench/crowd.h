#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/rooms/messages.h"
#include "protocol/transport/dialer.h"

namespace railhead::bench {

/// Many clients on one thread, each with its own account and socket, that send what players in a match send.
/// A step that fails throws.
class Crowd {
public:
    static constexpr int kRoomSize = 6;

    struct Tally {
        /// From one client's sending to another's receiving, for each delivery.
        std::vector<double> callMs;
        std::vector<double> stateMs;
        /// How many deliveries there should have been.
        std::int64_t callsDue = 0;
        std::int64_t statesDue = 0;

        void Add(const Tally& other);
    };

    /// Client n goes to room n / kRoomSize; a crowd must be given whole rooms, in order.
    Crowd(const protocol::ServerAddress& server, const std::vector<int>& numbers,
          protocol::Stopwatch stopwatch);

    void LogIn();
    void TakeSeats();
    void Play(protocol::Time start, protocol::Time end);
    void AwaitStragglers();

    const Tally& GetTally() const { return tally_; }

private:
    struct Member {
        int number = 0;
        int roomMates = 0;
        std::optional<protocol::Credentials> credentials;
        std::unique_ptr<protocol::Connection> connection;
        int actor = protocol::rooms::kNobody;
        protocol::Time nextState{};
        protocol::Time nextCall{};
    };

    void Seat(bool founders);
    void Speak(Member& member);
    void Listen(Member& member);
    void Note(Member& member, const protocol::rooms::Notice& notice);
    /// False when the time was up first.
    bool ListenUntil(const std::function<bool()>& done, protocol::Time limit);
    double Seconds() const { return protocol::ToSeconds(stopwatch_()); }

    std::unique_ptr<protocol::Dialer> dialer_;
    protocol::Stopwatch stopwatch_;
    std::vector<Member> members_;
    Tally tally_;
};

}  // namespace railhead::bench
