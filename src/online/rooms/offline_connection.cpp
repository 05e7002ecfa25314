/*
 * Plays the rooms service inside the process for a single player. Send decodes each request and
 * queues the answer at once as an encoded notice, and Poll hands the events out one at a time in
 * that order. Besides answers, only the constructor's welcome and the event from Close enter the
 * queue. The two property maps are kept so that writes with expected values can be checked.
 */
#include "online/rooms/offline_connection.h"

#include <deque>

#include "protocol/rooms/messages.h"

namespace railhead {
namespace {

using namespace protocol::rooms;

constexpr int kOnlyActor = 1;

class OfflineConnection final : public protocol::Connection {
public:
    explicit OfflineConnection(std::function<double()> clock) : clock_(std::move(clock)) {
        // Already waiting at the first Poll, so entering offline mode raises `OnConnected` without
        // any request.
        Tell(notice::Welcome{"", clock_()});
    }

    std::optional<Event> Poll() override {
        if (events_.empty()) return std::nullopt;
        std::optional<Event> next = std::move(events_.front());
        events_.pop_front();
        return next;
    }

    void Send(protocol::ByteView message, protocol::Delivery /*delivery*/) override {
        const std::optional<Request> request = DecodeRequest(message);
        // A plain `Answer` overload wins over the generic one, so a request type without its own
        // overload compiles and gets no reply. A message that does not decode is dropped.
        if (request) std::visit([this](const auto& content) { Answer(content); }, *request);
    }

    void Flush() override {}
    // Queued behind earlier events, which are therefore still delivered first.
    void Close(protocol::DisconnectCause cause) override { events_.emplace_back(Closed{cause}); }
    protocol::Time RoundTrip() const override { return {}; }
    void SetTimeout(protocol::Time /*timeout*/) override {}

private:
    void Tell(const Notice& notice) { events_.emplace_back(Received{EncodeNotice(notice)}); }

    /// What is meant for other players needs no answer.
    void Answer(const auto& /*request*/) {}

    void Answer(const request::Ping& request) { Tell(notice::Pong{request.clientTime, clock_()}); }
    void Answer(const request::JoinLobby&) { Tell(notice::LobbyJoined{}); }
    void Answer(const request::FindFriends&) { Tell(notice::FriendsFound{}); }
    // Entry by name, by rejoining or at random is always refused, so creating is the only way into
    // a room here.
    void Answer(const request::JoinRoom&) { Tell(notice::EntryRefused{Entry::Join, Refusal::NoSuchRoom}); }
    void Answer(const request::RejoinRoom&) {
        Tell(notice::EntryRefused{Entry::Rejoin, Refusal::NoSuchRoom});
    }
    void Answer(const request::JoinRandomRoom&) {
        Tell(notice::EntryRefused{Entry::Random, Refusal::NothingFits});
    }
    void Answer(const request::Leave&) { Tell(notice::Left{}); }
    void Answer(const request::SetPlayerTtl& request) { Tell(notice::OptionsChanged{request.milliseconds}); }
    void Answer(const request::TakeSceneObject& request) {
        Tell(notice::SceneObjectTaken{{request.serial, kOnlyActor}});
    }

    void Answer(const request::CreateRoom& request) {
        notice::Entered entered{.actor = kOnlyActor, .master = kOnlyActor, .room = request.options};
        if (entered.room.name.empty()) entered.room.name = "offline";
        entered.room.expectedUsers.clear();
        entered.players.push_back({.actor = kOnlyActor, .profile = request.profile});
        // Both maps are replaced, so nothing written in an earlier room carries over.
        roomProperties_ = request.options.properties;
        playerProperties_ = request.profile.properties;
        Tell(entered);
    }

    void Answer(const request::SetProperties& request) {
        // With one player, any actor other than kNobody means that player.
        protocol::Map& properties = request.actor == kNobody ? roomProperties_ : playerProperties_;
        // On success this also updates the kept map, against which the next expected values are
        // compared.
        if (!TryChange(properties, request.changes, request.expected))
            return Tell(notice::PropertiesRefused{});
        Tell(notice::PropertiesChanged{kOnlyActor, request.actor, request.changes});
    }

    std::function<double()> clock_;
    std::deque<Event> events_;
    protocol::Map roomProperties_;
    protocol::Map playerProperties_;
};

}  // namespace

std::unique_ptr<protocol::Connection> MakeOfflineConnection(std::function<double()> clock) {
    return std::make_unique<OfflineConnection>(std::move(clock));
}

}  // namespace railhead
