#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "protocol/chat_messages.h"
#include "protocol/connection.h"

namespace railhead {

class Runtime;
class ServerLink;

struct ChatLine {
    std::string sender;
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

/// A subscribed channel. Its lines stay until the reader clears them.
struct ChatChannel {
    std::string name;
    std::vector<ChatLine> lines;
};

/// This runtime's connection to the chat service. Its events are raised in the network phase of a frame.
/// What is sent without a connection is dropped, and a text that is too long is cut.
class ChatClient : public System {
public:
    static constexpr int kOffline = protocol::chat::kOffline;
    static constexpr int kOnline = protocol::chat::kOnline;

    Event<> connected;
    /// Ends every connection and every attempt, except one that Connect replaced.
    Event<protocol::DisconnectCause> disconnected;
    Event<const std::string& /*userId*/, int /*status*/> statusChanged;
    /// Also the echo of one's own messages, with oneself as the sender.
    Event<const std::string& /*sender*/, const std::string& /*text*/> privateMessage;
    /// A line has been added to the channel.
    Event<const std::string& /*channel*/> channelMessage;

    explicit ChatClient(Runtime& runtime);

    /// Takes the place of any earlier connection. The status and the watched ids start afresh.
    void Connect(protocol::Credentials credentials);
    /// Also leaves every channel.
    void Disconnect();
    bool IsConnected() const { return open_; }
    const std::string& UserId() const { return userId_; }

    void SetStatus(int status);
    /// Each id's status is reported at once, and again whenever it changes.
    void Watch(std::vector<std::string> userIds);
    void Unwatch(std::vector<std::string> userIds);
    void SendPrivate(std::string receiver, std::string text);

    /// A subscription may be made at any time, and outlasts a lost connection.
    void Subscribe(const std::string& channel);
    void Unsubscribe(const std::string& channel);
    /// Reaches the subscribers in one's own room, oneself included.
    void Publish(std::string channel, std::string text);
    /// Null unless subscribed.
    ChatChannel* FindChannel(const std::string& name);

    void Run(Phase phase) override;

private:
    void Send(const protocol::chat::Request& request);

    void Handle(const protocol::Connection::Opened&);
    void Handle(const protocol::Connection::Received& received);
    void Handle(const protocol::Connection::Closed& closed);
    void Handle(const protocol::chat::Status& notice);
    void Handle(const protocol::chat::Private& notice);
    void Handle(const protocol::chat::Line& notice);

    ServerLink& link_;
    std::unique_ptr<protocol::Connection> connection_;
    bool open_ = false;
    std::string userId_;
    std::map<std::string, ChatChannel> channels_;
};

}  // namespace railhead
