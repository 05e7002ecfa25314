/*
 * Relays status changes, private messages and channel lines between connected users, keeping one
 * client per user id. Each message is decoded and dispatched by its type to a Handle overload,
 * which checks its limits through Require and answers through Tell. A client's `watched` set and
 * the reverse index `watchers_` describe the same relation from both ends, so they have to change
 * together. Drop undoes a client's part in both before it leaves the roster.
 */
#include "services/chat/chat_service.h"

#include <utility>

#include "protocol/message.h"

namespace railhead::services {

using namespace protocol;
using namespace protocol::chat;

ChatService::ChatService(Outbox& outbox, const RoomDirectory& rooms) : outbox_(outbox), rooms_(rooms) {}

void ChatService::OnConnected(ConnectionId connection, const Identity& identity, Time) {
    // A second login of the same user wins. The older client is dropped before the new one is
    // added, so that the roster doesn't hold the user twice, and its watchers hear that it went
    // offline.
    if (Client* older = clients_.Find(identity.userId)) {
        outbox_.Close(older->connection, DisconnectCause::Replaced);
        Drop(*older);
    }
    clients_.Add(connection, identity.userId);
}

void ChatService::OnMessage(ConnectionId from, ByteView message, Delivery, Time now) {
    Client* client = clients_.Find(from);
    if (!client) return;
    const std::optional<Request> request = DecodeMessage<Request>(message);
    if (!request) return outbox_.Close(from, DisconnectCause::Malformed);
    // Set before the dispatch, because the handlers take the time for their allowance from here.
    now_ = now;
    std::visit([&](const auto& held) { Handle(*client, held); }, *request);
}

void ChatService::OnDisconnected(ConnectionId connection, DisconnectCause, Time) {
    if (Client* client = clients_.Find(connection)) Drop(*client);
}

void ChatService::Handle(Client& client, const SetStatus& request) {
    if (Require(client, client.utterances.Spend(now_))) ChangeStatus(client, request.status);
}

void ChatService::Handle(Client& client, const Watch& request) {
    for (const std::string& userId : request.userIds) {
        // Inserted before the check, so that the size includes this id and a repeated id adds
        // nothing. When the check fails, the rest of the list is skipped and this id may be
        // missing from `watchers_`, which StopWatching tolerates.
        client.watched.insert(userId);
        if (!Require(client, userId.size() <= kMaxNameBytes && client.watched.size() <= kMaxWatched)) return;
        watchers_[userId].insert(client.connection);
        // An absent user is reported as offline, and the watch stays in place for when they
        // connect.
        const Client* user = clients_.Find(userId);
        Tell(client.connection, Status{userId, user ? user->status : kOffline});
    }
}

void ChatService::Handle(Client& client, const Unwatch& request) {
    for (const std::string& userId : request.userIds) {
        StopWatching(client, userId);
        client.watched.erase(userId);
    }
}

void ChatService::Handle(Client& client, const SendPrivate& request) {
    if (!MayUtter(client, request.text)) return;
    const Private notice{client.userId, request.text};
    const Client* receiver = clients_.Find(request.receiver);
    // The sender gets a copy even when the receiver is absent, and just one copy when writing to
    // themselves.
    if (receiver && receiver != &client) Tell(receiver->connection, notice);
    Tell(client.connection, notice);
}

void ChatService::Handle(Client& client, const Subscribe& request) {
    client.channels.insert(request.channel);
    Require(client, request.channel.size() <= kMaxNameBytes && client.channels.size() <= kMaxChannels);
}

void ChatService::Handle(Client& client, const Unsubscribe& request) {
    client.channels.erase(request.channel);
}

void ChatService::Handle(Client& client, const Publish& request) {
    if (!MayUtter(client, request.text)) return;
    std::vector<std::string> audience = rooms_.RoomMates(client.userId);
    // Without room mates the publisher is the whole audience, and still hears the line if
    // subscribed to the channel.
    if (audience.empty()) audience = {client.userId};
    for (const std::string& userId : audience) {
        const Client* reader = clients_.Find(userId);
        if (reader && reader->channels.contains(request.channel)) {
            Tell(reader->connection, Line{request.channel, client.userId, request.text});
        }
    }
}

bool ChatService::Require(const Client& client, bool withinLimits) {
    if (!withinLimits) outbox_.Close(client.connection, DisconnectCause::OverLimit);
    return withinLimits;
}

bool ChatService::MayUtter(Client& client, const std::string& text) {
    // The size is tested first, so an overlong text spends nothing. A full allowance passes 200
    // texts or status changes at once, then 20 a second.
    return Require(client, text.size() <= kMaxTextBytes && client.utterances.Spend(now_));
}

void ChatService::ChangeStatus(Client& client, int status) {
    // `exchange` yields the former status, so setting the same one again tells nobody.
    if (std::exchange(client.status, status) == status) return;
    const auto watchers = watchers_.find(client.userId);
    if (watchers == watchers_.end()) return;
    for (const ConnectionId watcher : watchers->second) Tell(watcher, Status{client.userId, status});
}

void ChatService::StopWatching(const Client& client, const std::string& userId) {
    const auto watchers = watchers_.find(userId);
    if (watchers == watchers_.end()) return;
    watchers->second.erase(client.connection);
    // Emptied sets are removed, or the map would grow with every id that was ever watched.
    if (watchers->second.empty()) watchers_.erase(watchers);
}

void ChatService::Drop(Client& client) {
    // The client's own watches end first, so one that watches itself isn't sent its own departure.
    // Removal comes last because both earlier steps read the client; callers must not use the
    // reference afterwards.
    for (const std::string& userId : client.watched) StopWatching(client, userId);
    ChangeStatus(client, kOffline);
    clients_.Remove(client);
}

void ChatService::Tell(ConnectionId to, const Notice& notice) {
    outbox_.Send(to, EncodeMessage<Notice>(notice));
}

}  // namespace railhead::services
