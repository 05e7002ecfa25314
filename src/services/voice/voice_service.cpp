/*
 * Keeps one client per user and relays speech between them. A client names its tokens with
 * SetTokens; each of its Speak frames then goes out under its user id to the room mates whose
 * tokens overlap with its own. Breaking a size limit costs the connection, while frames beyond the
 * allowance are dropped and the client stays.
 */
#include "services/voice/voice_service.h"

#include <algorithm>

#include "protocol/message.h"

namespace railhead::services {

using namespace protocol;
using namespace protocol::voice;

VoiceService::VoiceService(Outbox& outbox, const RoomDirectory& rooms) : outbox_(outbox), rooms_(rooms) {}

void VoiceService::OnConnected(ConnectionId connection, const Identity& identity, Time) {
    if (const Client* older = clients_.Find(identity.userId)) {
        outbox_.Close(older->connection, DisconnectCause::Replaced);
        // Must go before Add, which needs the user to be off the roster. When the old connection's
        // departure is reported later, OnDisconnected no longer finds it and leaves the new client
        // alone.
        clients_.Remove(*older);
    }
    clients_.Add(connection, identity.userId);
}

void VoiceService::OnMessage(ConnectionId from, ByteView message, Delivery, Time now) {
    Client* client = clients_.Find(from);
    if (!client) return;
    std::optional<Request> request = DecodeMessage<Request>(message);
    if (!request) return outbox_.Close(from, DisconnectCause::Malformed);
    std::visit([&](auto& held) { Handle(*client, std::move(held), now); }, *request);
}

void VoiceService::OnDisconnected(ConnectionId connection, DisconnectCause, Time) {
    if (const Client* client = clients_.Find(connection)) clients_.Remove(*client);
}

void VoiceService::Handle(Client& client, SetTokens request, Time) {
    // Sizes equal to the limits still pass. A request that breaks one is refused whole, and the
    // earlier tokens are not touched.
    const auto tooLong = [](const std::string& token) { return token.size() > kMaxTokenBytes; };
    if (request.tokens.size() > kMaxTokens || std::ranges::any_of(request.tokens, tooLong)) {
        return outbox_.Close(client.connection, DisconnectCause::OverLimit);
    }
    client.tokens = std::move(request.tokens);
}

void VoiceService::Handle(Client& speaker, Speak request, Time now) {
    if (request.frame.size() > kMaxFrameBytes)
        return outbox_.Close(speaker.connection, DisconnectCause::OverLimit);
    if (!speaker.frames.Spend(now)) return;

    // Encoded once for all listeners. The user id comes from the roster and not from the request,
    // so a client cannot speak under another's name.
    const Bytes speech = EncodeMessage<Speech>({speaker.userId, request.number, std::move(request.frame)});
    for (const std::string& userId : rooms_.RoomMates(speaker.userId)) {
        const Client* listener = clients_.Find(userId);
        if (!listener || listener == &speaker) continue;
        // One common token is enough: {a, b} and {b, c} meet in b. If either side has no tokens,
        // nothing is found and nothing is sent.
        if (std::ranges::find_first_of(listener->tokens, speaker.tokens) != listener->tokens.end()) {
            outbox_.Send(listener->connection, speech, Delivery::Unreliable);
        }
    }
}

}  // namespace railhead::services
