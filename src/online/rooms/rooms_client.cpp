/*
 * Drives the connection to the rooms service through its states, frame by frame. The network phase
 * receives and then dispatches, first the waiting announcements and then the notices; the output
 * phase streams objects and flushes. HangUp changes the state at once but returns the callbacks as
 * a function, so that its caller decides when they run. Notices without an `Apply` overload of
 * their own go through the template, which drops them outside a room.
 */
#include "online/rooms/rooms_client.h"

#include <algorithm>

#include "online/objects/object_directory.h"
#include "online/rooms/notify.h"
#include "online/rooms/offline_connection.h"
#include "online/rooms/rooms_link.h"
#include "online/server_link.h"

namespace railhead {

using namespace protocol::rooms;

RoomsClient& Rooms() {
    return Use<RoomsClient>();
}

RoomsClient::RoomsClient(Runtime& runtime)
    : runtime_(runtime),
      local_(std::make_shared<RoomPlayer>(*this)),
      room_(*this),
      objects_(std::make_unique<ObjectDirectory>(runtime, *this)) {
    runtime.GetScenes().loaded.Subscribe(*this, [this](Scene&) { sceneJustLoaded_ = true; });
}

RoomsClient::~RoomsClient() = default;

bool RoomsClient::Connect() {
    if (state_ != State::Disconnected) return false;
    ServerLink& server = runtime_.Use<ServerLink>();
    link_ = std::make_unique<RoomsLink>(server.Connect(protocol::ServiceId::Rooms, settings.credentials),
                                        settings, [&server] { return protocol::ToSeconds(server.Now()); });
    state_ = State::Connecting;
    return true;
}

void RoomsClient::Disconnect() {
    // The state changes now, but the callbacks wait for the network phase, since game code is in
    // the middle of this call.
    if (link_) announcements_.push_back(HangUp(DisconnectCause::ByClient));
}

void RoomsClient::SetOfflineMode(bool offline) {
    if (offline == offline_) return;
    // Without a cause only `OnLeftRoom` can follow. `offline_` is true only while there is a link,
    // which HangUp needs.
    if (!offline) return announcements_.push_back(HangUp(std::nullopt));

    // Must come before the new link is made, because HangUp drops the link and clears `offline_`.
    Disconnect();
    const auto clock = [this] { return runtime_.GetClock().time; };
    link_ = std::make_unique<RoomsLink>(MakeOfflineConnection(clock), settings, clock);
    offline_ = true;
    state_ = State::Connected;
}

std::function<void()> RoomsClient::HangUp(std::optional<DisconnectCause> cause) {
    // Read before the state is overwritten. Leaving counts as well, because `OnLeftRoom` has not
    // been raised yet.
    const bool wasInRoom = state_ == State::InRoom || state_ == State::Leaving;
    link_->Flush();
    link_.reset();
    state_ = State::Disconnected;
    offline_ = false;
    inLobby_ = false;
    pendingLookups_.clear();
    if (wasInRoom) ClearRoom();
    return [this, wasInRoom, cause] {
        if (wasInRoom) Notify(&RoomBehaviour::OnLeftRoom);
        if (cause) Notify(&RoomBehaviour::OnDisconnected, *cause);
    };
}

int RoomsClient::RoundTripMs() const {
    return link_ ? link_->RoundTripMs() : 0;
}

double RoomsClient::ServerTime() const {
    return link_ ? link_->ServerTime() : 0;
}

void RoomsClient::Flush() {
    if (link_) link_->Flush();
}

void RoomsClient::SendNow(const Request& request) {
    // The link is not checked here, so callers must make sure of the connection first.
    link_->Queue(request);
    link_->Flush();
}

void RoomsClient::SendToRoom(const Request& request) {
    if (InRoom()) link_->Queue(request);
}

void RoomsClient::JoinLobby() {
    if (state_ == State::Connected) SendNow(request::JoinLobby{});
}

void RoomsClient::FindFriends(const std::vector<std::string>& userIds) {
    std::vector<std::string> asked = userIds;
    // Cut before the comparison, so that an overlong list still matches its shortened copy among
    // the pending lookups.
    asked.resize(std::min(asked.size(), kMaxFriendsPerLookup));
    if (!IsConnected() || std::ranges::find(pendingLookups_, asked) != pendingLookups_.end()) return;
    SendNow(request::FindFriends{asked});
    pendingLookups_.push_back(std::move(asked));
}

void RoomsClient::Run(Phase phase) {
    if (phase == Phase::Network) {
        // Players who left in the previous network phase have lasted through that frame; their
        // handles empty here.
        departed_.clear();
        if (link_) link_->Receive();
        // A new scene's behaviours get their Start before they hear anything.
        if (!std::exchange(sceneJustLoaded_, false)) Dispatch();
    } else if (phase == Phase::Output && link_) {
        // Streaming comes before the flush so that fresh state can leave in the same frame.
        if (InRoom()) objects_->StreamIfDue();
        link_->FlushIfDue();
    }
}

template <class RoomNotice>
void RoomsClient::Apply(const RoomNotice& notice) {
    if (!InRoom()) return;
    // Notices with an `ApplyInRoom` overload are handled by this class, a Pong is ignored, and the
    // others belong to the networked objects.
    if constexpr (requires { ApplyInRoom(notice); }) {
        ApplyInRoom(notice);
    } else if constexpr (!std::is_same_v<RoomNotice, notice::Pong>) {
        objects_->Apply(notice);
    }
}

void RoomsClient::Dispatch() {
    const Scenes& scenes = runtime_.GetScenes();
    // Those that the callbacks add wait for the next frame, so that a retry on failure cannot spin.
    for (auto count = announcements_.size(); count > 0 && !scenes.IsLoading(); --count) {
        // Taken off the queue before the call, because the callback may add announcements of its
        // own.
        const std::function<void()> announce = std::move(announcements_.front());
        announcements_.pop_front();
        announce();
    }
    // Both conditions are checked again after each notice: a callback may disconnect, or start
    // loading a scene, and then the remaining notices wait.
    while (link_ && !scenes.IsLoading()) {
        const std::optional<RoomsLink::Arrival> arrival = link_->Next();
        if (!arrival) return;
        // The drop is announced at once, with `OnLeftRoom` before `OnDisconnected`. The link is
        // gone after this, so the loop must end.
        if (const auto* cause = std::get_if<DisconnectCause>(&*arrival)) return HangUp(*cause)();
        std::visit([this](const auto& notice) { Apply(notice); }, std::get<Notice>(*arrival));
    }
}

void RoomsClient::Apply(const notice::Welcome& notice) {
    // In offline mode the state is Connected before the welcome is read and may have moved on, so
    // only Connecting is replaced.
    if (state_ == State::Connecting) state_ = State::Connected;
    region_ = notice.region;
    Notify(&RoomBehaviour::OnConnected);
}

void RoomsClient::Apply(const notice::LobbyJoined& /*notice*/) {
    inLobby_ = true;
    Notify(&RoomBehaviour::OnJoinedLobby);
}

void RoomsClient::Apply(const notice::PlayersOnline& notice) {
    Notify(&RoomBehaviour::OnPlayersOnline, notice.count);
}

void RoomsClient::Apply(const notice::FriendsFound& notice) {
    // Each answer settles the oldest lookup, even when it is not announced, so the same list can
    // be asked for again.
    if (!pendingLookups_.empty()) pendingLookups_.pop_front();
    // Whoever polls in order to follow a friend would otherwise ask to enter twice.
    if (state_ != State::Entering) Notify(&RoomBehaviour::OnFriendsFound, notice.friends);
}

}  // namespace railhead
