/*
 * Turns chat calls into requests on one connection and its events into signals. Connect starts the
 * link, but requests go out only once Run has polled the Opened event. Channels live in channels_
 * independently of the connection, so that they can be subscribed again whenever one opens.
 */
#include "online/chat/chat_client.h"

#include "engine/core/runtime.h"
#include "online/server_link.h"
#include "protocol/message.h"

namespace railhead {

namespace chat = protocol::chat;
using protocol::Connection;

namespace {

/// A channel that nobody reads forgets its oldest lines.
constexpr std::size_t kMaxBufferedLines = 500;

/// Cuts between characters, never inside one.
std::string Shortened(std::string text) {
    if (text.size() <= chat::kMaxTextBytes) return text;
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    // The text is longer than the limit, so text[size] exists. UTF-8 bytes of the form 10xxxxxx
    // continue a character. With a limit of 4, "abcé" has 5 bytes and the cut would fall inside
    // the é; size steps back to 3 and leaves "abc".
    std::size_t size = chat::kMaxTextBytes;
    while (size > 0 && continuesCharacter(text[size])) --size;
    text.resize(size);
    return text;
}

}  // namespace

ChatClient::ChatClient(Runtime& runtime) : link_(runtime.Use<ServerLink>()) {}

void ChatClient::Connect(protocol::Credentials credentials) {
    open_ = false;
    // Copied before the credentials are moved away on the next line.
    userId_ = credentials.userId;
    connection_ = link_.Connect(protocol::ServiceId::Chat, std::move(credentials));
}

void ChatClient::Disconnect() {
    open_ = false;
    channels_.clear();
    // The connection object stays until Handle for Closed resets it.
    if (connection_) connection_->Close();
}

void ChatClient::SetStatus(int status) {
    Send(chat::SetStatus{status});
}

void ChatClient::Watch(std::vector<std::string> userIds) {
    Send(chat::Watch{std::move(userIds)});
}

void ChatClient::Unwatch(std::vector<std::string> userIds) {
    Send(chat::Unwatch{std::move(userIds)});
}

void ChatClient::SendPrivate(std::string receiver, std::string text) {
    Send(chat::SendPrivate{std::move(receiver), Shortened(std::move(text))});
}

void ChatClient::Subscribe(const std::string& channel) {
    // Recorded even while not connected: Send drops the request then, and the Opened handler sends
    // it later. Subscribing again keeps the lines already buffered.
    channels_[channel].name = channel;
    Send(chat::Subscribe{channel});
}

void ChatClient::Unsubscribe(const std::string& channel) {
    Send(chat::Unsubscribe{channel});
    // Lines still on their way for this channel find no entry and are dropped.
    channels_.erase(channel);
}

void ChatClient::Publish(std::string channel, std::string text) {
    Send(chat::Publish{std::move(channel), Shortened(std::move(text))});
}

// The pointer reaches into channels_, so it must not be kept across Unsubscribe or Disconnect.
ChatChannel* ChatClient::FindChannel(const std::string& name) {
    const auto found = channels_.find(name);
    return found == channels_.end() ? nullptr : &found->second;
}

void ChatClient::Run(Phase phase) {
    if (phase != Phase::Network) return;
    // Asked again after each event, because handling Closed resets the connection within the loop.
    while (connection_) {
        const std::optional<Connection::Event> event = connection_->Poll();
        if (!event) return;
        std::visit([this](const auto& held) { Handle(held); }, *event);
    }
}

void ChatClient::Send(const chat::Request& request) {
    // Dropped without notice while closed. Only subscriptions are repeated on opening; a status, a
    // watch list or a message has to be sent again by the caller. When open_ is true there is a
    // connection, so the pointer is not checked.
    if (open_) connection_->Send(protocol::EncodeMessage<chat::Request>(request));
}

void ChatClient::Handle(const Connection::Opened&) {
    // Set first, or the subscriptions below would be dropped by Send.
    open_ = true;
    for (const auto& [name, channel] : channels_) Send(chat::Subscribe{name});
    connected.Raise();
}

void ChatClient::Handle(const Connection::Received& received) {
    const auto notice = protocol::DecodeMessage<chat::Notice>(received.message);
    if (!notice) return connection_->Close(protocol::DisconnectCause::Malformed);
    std::visit([this](const auto& held) { Handle(held); }, *notice);
}

void ChatClient::Handle(const Connection::Closed& closed) {
    open_ = false;
    // Reset before the signal, so that a subscriber may call Connect at once without losing the
    // new connection here. The cause can still be read, since Run holds the event.
    connection_.reset();
    disconnected.Raise(closed.cause);
}

void ChatClient::Handle(const chat::Status& notice) {
    statusChanged.Raise(notice.userId, notice.status);
}

void ChatClient::Handle(const chat::Private& notice) {
    privateMessage.Raise(notice.sender, notice.text);
}

void ChatClient::Handle(const chat::Line& notice) {
    ChatChannel* channel = FindChannel(notice.channel);
    if (!channel) return;
    // At 500 lines the oldest goes first, so the count drops to 499 and returns to 500.
    if (channel->lines.size() == kMaxBufferedLines) channel->lines.erase(channel->lines.begin());
    channel->lines.push_back({notice.sender, notice.text});
    // Carries only the channel's name; the line itself is already in the buffer that FindChannel
    // gives.
    channelMessage.Raise(notice.channel);
}

}  // namespace railhead
