/*
 * Wires the accounts, rooms, chat and voice services together. The switchboard is built over the
 * endpoint and the accounts, the realtime services send through it, and each is attached under its
 * id to receive messages. Chat and voice also consult the rooms. HTTP requests go to the accounts,
 * except for one path whose response is prepared in the constructor and only read afterwards.
 */
#include "services/host.h"

#include "protocol/message.h"
#include "services/chat/chat_service.h"
#include "services/voice/voice_service.h"

namespace railhead::services {

using namespace protocol;

Host::Host(HostSettings settings, const HostSurroundings& surroundings)
    : accounts_(surroundings.store, std::move(settings.accounts), surroundings.calendar,
                surroundings.entropy),
      switchboard_(surroundings.endpoint, accounts_, settings.limits, surroundings.entropy),
      rooms_(switchboard_, std::move(settings.rooms)),
      chat_(std::make_unique<ChatService>(switchboard_, rooms_)),
      voice_(std::make_unique<VoiceService>(switchboard_, rooms_)) {
    switchboard_.Attach(ServiceId::Rooms, rooms_);
    switchboard_.Attach(ServiceId::Chat, *chat_);
    switchboard_.Attach(ServiceId::Voice, *voice_);

    const Key& key = switchboard_.PublicKey();
    const RealtimeInfo info{.port = surroundings.realtimePort, .hostKey = Bytes(key.begin(), key.end())};
    realtimeInfo_ = {.contentType = "application/msgpack",
                     .body = std::string(AsText(EncodeMessage<RealtimeInfo>(info)))};
}

// Defined here because the header only declares ChatService and VoiceService, and `unique_ptr`
// needs the full types to delete them.
Host::~Host() = default;

HttpResponse Host::Answer(const HttpRequest& request) {
    return request.path == kRealtimeInfoPath ? realtimeInfo_ : accounts_.Handle(request);
}

}  // namespace railhead::services
