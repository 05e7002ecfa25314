/*
 * Takes the local player into, through and out of a room. A request to enter sets state_ and
 * leaves through AskToEnter; the answer comes back as a notice to an Apply overload, which fills
 * or clears room_ and then tells the room behaviours through Notify. While the player is inside,
 * the ApplyInRoom overloads bring players, master, options and scene up to date. room_.players_
 * stays sorted by actor number, which Seat relies on, and local_ is one object that is seated in
 * each room in turn.
 */
#include <algorithm>

#include "engine/core/registry.h"
#include "online/objects/object_directory.h"
#include "online/rooms/notify.h"

namespace railhead {

using namespace protocol::rooms;

void RoomsClient::CreateRoom(const RoomOptions& options) {
    AskToEnter(Entry::Create, request::CreateRoom{options, LocalProfile()});
}

void RoomsClient::JoinRoom(const std::string& name) {
    AskToEnter(Entry::Join, request::JoinRoom{name, LocalProfile()});
}

// No profile goes along, and Apply skips CatchUpProfile for this entry, so the nickname and
// properties in the room's own record stand.
void RoomsClient::RejoinRoom(const std::string& name) {
    AskToEnter(Entry::Rejoin, request::RejoinRoom{name});
}

void RoomsClient::JoinRandomRoom(const RoomSearch& search) {
    AskToEnter(Entry::Random, request::JoinRandomRoom{search, LocalProfile()});
}

// Searching is let through as well as Connected, so a room can be created or joined by name while
// a random search is still running.
void RoomsClient::AskToEnter(Entry entry, const Request& request) {
    if (state_ != State::Connected && state_ != State::Searching) {
        const notice::EntryRefused refused{entry, InRoom() ? Refusal::AlreadyInRoom : Refusal::NotReady};
        // Queued instead of announced here, so that no failure handler runs inside the caller's
        // own call. The lambda holds a copy because refused ends with this block.
        announcements_.push_back([this, refused] { AnnounceRefusal(refused); });
        return;
    }
    state_ = entry == Entry::Random ? State::Searching : State::Entering;
    SendNow(request);
}

Profile RoomsClient::LocalProfile() const {
    return {local_->Nickname(), local_->Properties()};
}

void RoomsClient::Apply(const notice::EntryRefused& notice) {
    // Only a refusal that matches the current state frees it. If JoinRoom follows JoinRandomRoom,
    // state_ is Entering, so a late refusal of the search is announced but leaves the join
    // waiting.
    if (state_ == (notice.entry == Entry::Random ? State::Searching : State::Entering)) {
        state_ = State::Connected;
    }
    AnnounceRefusal(notice);
}

void RoomsClient::AnnounceRefusal(const notice::EntryRefused& notice) {
    const std::string message(Describe(notice.reason));
    switch (notice.entry) {
        case Entry::Create:
            return Notify(&RoomBehaviour::OnCreateRoomFailed, message);
        case Entry::Random:
            return Notify(&RoomBehaviour::OnJoinRandomFailed, message);
        default:
            return Notify(&RoomBehaviour::OnJoinRoomFailed, message);
    }
}

void RoomsClient::Apply(const notice::Entered& notice) {
    // Comes first because it resets room_ and the local actor number, which the lines below fill
    // in.
    ClearRoom();
    state_ = State::InRoom;
    inLobby_ = false;
    room_.options_ = notice.room;
    // Both copies start out equal, and options_.properties is left empty so that the properties
    // live in one place.
    room_.confirmed_ = room_.visible_ = std::exchange(room_.options_.properties, {});
    room_.master_.HandTo(notice.master, ServerTime());

    // Taken before seating, because a record with the local actor number makes Seat overwrite the
    // nickname and properties of local_.
    const Profile latest = LocalProfile();
    // Must be set before the records are seated, since Seat's search compares actor numbers.
    local_->actor_ = notice.actor;
    room_.players_.push_back(local_);
    for (const PlayerRecord& record : notice.players) Seat(record);
    if (notice.entry != Entry::Rejoin) CatchUpProfile(latest);

    objects_->Enter(notice);
    if (!notice.scene.empty() && notice.scene != runtime_.GetScenes().Active().Name())
        FollowScene(notice.scene);
    // Comes after seating and objects_->Enter, so handlers find the room filled.
    Notify(&RoomBehaviour::OnJoinedRoom);
}

// Finds the player by binary search or inserts a new one where the order by actor number is kept.
// With actors 2 and 5 present, a record for 3 goes between them, while one for 5 updates the
// existing object, so references held to that player stay good.
RoomPlayer& RoomsClient::Seat(const PlayerRecord& record) {
    auto& players = room_.players_;
    auto place = std::ranges::lower_bound(players, record.actor, {}, &RoomPlayer::Actor);
    if (place == players.end() || (*place)->Actor() != record.actor) {
        place = players.insert(place, std::make_shared<RoomPlayer>(*this));
    }
    RoomPlayer& player = **place;
    player.actor_ = record.actor;
    player.userId_ = record.userId;
    player.nickname_ = record.profile.nickname;
    player.inactive_ = record.inactive;
    player.confirmed_ = record.profile.properties;
    ShowPendingWrites(player);
    return player;
}

// Sends the room just what differs between its record of the player and the latest profile. If the
// room has a = 1 and b = 2 and the latest profile has only b = 3, the changes are a = null and b =
// 3.
void RoomsClient::CatchUpProfile(const Profile& latest) {
    SetNickname(latest.nickname);
    PropertyMap changes;
    for (const auto& [key, value] : local_->Properties()) {
        if (!latest.properties.Contains(key)) changes.Set(key, nullptr);
    }
    for (const auto& [key, value] : latest.properties) {
        if (!MeetsExpectation(local_->Properties(), {{key, value}})) changes.Set(key, value);
    }
    if (!changes.empty()) local_->SetProperties(changes);
}

// The room's contents stay until the Left notice arrives and clears them.
void RoomsClient::LeaveRoom(bool keepPlace) {
    if (!InRoom()) return;
    state_ = State::Leaving;
    SendNow(request::Leave{keepPlace});
}

void RoomsClient::Apply(const notice::Left& /*notice*/) {
    state_ = State::Connected;
    ClearRoom();
    Notify(&RoomBehaviour::OnLeftRoom);
    // Asked only now, because a handler of OnLeftRoom may have disconnected.
    if (IsConnected()) Notify(&RoomBehaviour::OnConnected);
}

void RoomsClient::ClearRoom() {
    objects_->Clear();
    // departed_ shares ownership, so the player objects outlive their removal from the room.
    departed_.insert(departed_.end(), room_.players_.begin(), room_.players_.end());
    room_.players_.clear();
    room_.options_ = {};
    room_.confirmed_ = room_.visible_ = {};
    room_.master_ = {};
    // Writes still waiting in the old room must not show up on players seated in the next one.
    pendingWrites_.clear();
    local_->actor_ = kNobody;
}

void RoomsClient::ApplyInRoom(const notice::PlayerEntered& notice) {
    Notify(&RoomBehaviour::OnPlayerEntered, Seat(notice.player));
}

void RoomsClient::ApplyInRoom(const notice::PlayerLeft& notice) {
    const auto found = std::ranges::find(room_.players_, notice.actor, &RoomPlayer::Actor);
    if (found == room_.players_.end()) return;
    RoomPlayer& player = **found;
    player.inactive_ = notice.inactive;
    // An inactive player keeps the seat, and Seat finds the same object again if that actor
    // returns.
    if (!notice.inactive) {
        // Must precede the erase: it keeps the object alive for the player reference used in
        // OnPlayerLeft below.
        departed_.push_back(*found);
        room_.players_.erase(found);
    }
    objects_->ReturnSceneObjectsOf(notice.actor);
    AppointMaster(notice.master);
    Notify(&RoomBehaviour::OnPlayerLeft, player);
}

void RoomsClient::ApplyInRoom(const notice::MasterChanged& notice) {
    AppointMaster(notice.master);
}

void RoomsClient::AppointMaster(int actor) {
    // A PlayerLeft and a MasterChanged that name the same new master therefore announce it once.
    if (actor == room_.master_.Holder()) return;
    room_.master_.HandTo(actor, ServerTime());
    if (const Ref<RoomPlayer> master = room_.Master()) Notify(&RoomBehaviour::OnMasterChanged, *master);
}

// Writes the profile fields directly, not through SetNickname or SetProperties, so that clearing
// them sends nothing to a room.
void RoomsClient::ForgetPlayer() {
    Disconnect();
    settings.credentials = {};
    settings.fixedRegion.clear();
    local_->nickname_.clear();
    local_->confirmed_ = {};
    local_->visible_ = {};
}

void RoomsClient::SetNickname(std::string nickname) {
    if (nickname == local_->nickname_) return;
    // The limit counts bytes, not characters; an accented letter takes two in UTF-8. A name that
    // is too long leaves the old one in place.
    if (nickname.size() > kMaxNameBytes)
        return log::Warning("A nickname of {} bytes is too long", nickname.size());
    local_->nickname_ = std::move(nickname);
    SendToRoom(request::SetNickname{local_->nickname_});
}

void RoomsClient::ApplyInRoom(const notice::NicknameChanged& notice) {
    if (const Ref<RoomPlayer> player = room_.FindPlayer(notice.actor)) player->nickname_ = notice.nickname;
}

void RoomsClient::ApplyInRoom(const notice::OptionsChanged& notice) {
    room_.options_.playerTtlMs = notice.playerTtlMs;
    room_.options_.expectedUsers = notice.expectedUsers;
}

void RoomsClient::RaiseEvent(std::uint8_t code, Value content) {
    SendToRoom(request::RaiseEvent{code, std::move(content)});
}

void RoomsClient::ApplyInRoom(const notice::EventRaised& notice) {
    Notify(&RoomBehaviour::OnRoomEvent, notice.code, notice.content, notice.sender);
}

void RoomsClient::LoadScene(const std::string& name) {
    // Only the master of a synchronised room tells the others; the scene loads here at once in
    // either case.
    if (settings.synchroniseScenes && IsMaster()) SendNow(request::LoadScene{name});
    runtime_.GetScenes().Load(name);
}

void RoomsClient::ApplyInRoom(const notice::SceneChanged& notice) {
    objects_->ForgetScene();
    // The player who asked has already started loading in LoadScene and would otherwise load the
    // scene twice.
    if (notice.loader != local_->Actor()) FollowScene(notice.scene);
}

void RoomsClient::FollowScene(const std::string& name) {
    if (!settings.synchroniseScenes) return;
    // The name comes from the room, so it may be one that this program has not registered.
    if (!runtime_.GetRegistry().FindScene(name)) return log::Warning("The room is in an unknown scene");
    runtime_.GetScenes().Load(name);
}

}  // namespace railhead
