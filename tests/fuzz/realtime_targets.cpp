#include <array>

#include "fuzz/targets.h"
#include "services/chat/chat_service.h"
#include "services/rooms/rooms_service.h"
#include "services/voice/voice_service.h"

namespace railhead::fuzz {
namespace {

using namespace protocol;

/// Plays a few clients against a service. The input is a row of steps, each a control byte and a message. Its
/// low bits choose the client and its high bits the wait; an empty message drops the connection.
class Caller : public Outbox, public RoomDirectory {
public:
    void Play(Service& service, ByteView input) {
        while (!input.empty()) {
            const std::uint8_t control = TakeByte(input);
            const ByteView message = TakePiece(input);
            now_ += std::chrono::milliseconds(1 << (control / 16));
            service.Tick(now_);
            ReportClosed(service);

            Line& line = lines_[control % lines_.size()];
            if (line.connection == 0) {
                line.connection = ++lastConnection_;
                service.OnConnected(line.connection, line.identity, now_);
            }
            if (message.empty()) line.closed = true;
            if (!line.closed) service.OnMessage(line.connection, message, Delivery::Reliable, now_);
            ReportClosed(service);
        }
    }

    void Send(ConnectionId, ByteView message, Delivery) override {
        Require(Decode(message).has_value(),
                "no client can make the service send what another cannot decode");
    }

    void Close(ConnectionId connection, DisconnectCause) override {
        for (Line& line : lines_) line.closed |= line.connection == connection;
    }

    std::vector<std::string> RoomMates(const std::string&) const override { return {"a", "b", "c"}; }

private:
    struct Line {
        Identity identity;
        ConnectionId connection = 0;
        bool closed = false;
    };

    void ReportClosed(Service& service) {
        for (Line& line : lines_) {
            if (!std::exchange(line.closed, false)) continue;
            service.OnDisconnected(std::exchange(line.connection, 0), DisconnectCause::TimedOut, now_);
        }
    }

    /// The fourth is the first user on another device.
    std::array<Line, 4> lines_{{{{"a"}}, {{"b"}}, {{"c", true}}, {{"a"}}}};
    ConnectionId lastConnection_ = 0;
    Time now_{};
};

}  // namespace

void FuzzRoomsService(ByteView input) {
    Caller caller;
    services::RoomsService service(caller, {});
    caller.Play(service, input);
}

void FuzzChatService(ByteView input) {
    Caller caller;
    services::ChatService service(caller, caller);
    caller.Play(service, input);
}

void FuzzVoiceService(ByteView input) {
    Caller caller;
    services::VoiceService service(caller, caller);
    caller.Play(service, input);
}

}  // namespace railhead::fuzz
