/*
 * Shows this client's property writes before the service has confirmed them. A holder's `visible_`
 * is rebuilt from `confirmed_` with the pending writes replayed on top, so a refused write
 * disappears without any undo step. Answers are matched to `pendingWrites_` by order alone, the
 * front being the oldest unanswered write.
 */
#include "online/rooms/notify.h"

namespace railhead {

using namespace protocol::rooms;

bool RoomsClient::WriteProperties(PropertyHolder& holder, const PropertyMap& changes,
                                  const PropertyMap& expected) {
    // A trial on a copy: a failure leaves the holder untouched.
    if (PropertyMap outcome = holder.visible_; !TryChange(outcome, changes, {})) {
        log::Warning("Properties were not written: they must be plain values, {} bytes at most in all",
                     kMaxPropertyBytes);
        return false;
    }
    // No service answers outside a room, so the local player's visible map is changed directly.
    if (!InRoom()) return &holder == local_.get() && TryChange(holder.visible_, changes, expected);
    // A player who has left may still be referenced for a frame but is no longer found.
    if (FindHolder(holder.actor_) != &holder) return false;

    pendingWrites_.push_back({holder.actor_, changes, expected});
    SendToRoom(pendingWrites_.back());
    ShowPendingWrites(holder);
    return true;
}

PropertyHolder* RoomsClient::FindHolder(int actor) {
    if (actor == kNobody) return &room_;
    return room_.FindPlayer(actor).Get();
}

void RoomsClient::ShowPendingWrites(PropertyHolder& holder) {
    // If a score of 2 is pending when another member's 3 is confirmed, `visible_` stays at 2 until
    // the own write's answer comes.
    holder.visible_ = holder.confirmed_;
    for (const request::SetProperties& write : pendingWrites_) {
        if (write.actor == holder.actor_ && write.expected.empty())
            ApplyChanges(holder.visible_, write.changes);
    }
}

void RoomsClient::ApplyInRoom(const notice::PropertiesChanged& notice) {
    // Removed even if the player is gone, or later answers would settle the wrong write.
    if (notice.writer == local_->Actor() && !pendingWrites_.empty()) pendingWrites_.pop_front();
    PropertyHolder* holder = FindHolder(notice.actor);
    if (!holder) return;
    // Read before the changes are applied, so that a switch raises the leaving callback and then
    // the joining one.
    const Team oldTeam = TeamIn(holder->confirmed_);
    ApplyChanges(holder->confirmed_, notice.changes);
    ShowPendingWrites(*holder);
    if (holder == &room_) return Notify(&RoomBehaviour::OnRoomPropertiesChanged, notice.changes);

    RoomPlayer& player = *room_.FindPlayer(notice.actor);
    if (const Team newTeam = TeamIn(player.confirmed_); newTeam != oldTeam) {
        if (oldTeam != Team::None) Notify(&RoomBehaviour::OnPlayerLeftTeam, player, oldTeam);
        if (newTeam != Team::None) Notify(&RoomBehaviour::OnPlayerJoinedTeam, player, newTeam);
    }
    Notify(&RoomBehaviour::OnPlayerPropertiesChanged, player, notice.changes);
}

void RoomsClient::ApplyInRoom(const notice::PropertiesRefused& /*notice*/) {
    if (pendingWrites_.empty()) return;
    const request::SetProperties write = std::move(pendingWrites_.front());
    pendingWrites_.pop_front();
    if (PropertyHolder* holder = FindHolder(write.actor)) ShowPendingWrites(*holder);
    Notify(&RoomBehaviour::OnPropertiesRefused, write.changes);
}

}  // namespace railhead
