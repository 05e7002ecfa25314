/*
 * Pairs the name of each target with the function that runs it, and supplies the helpers that cut
 * one input into steps. A target feeds raw bytes to a decoder or a small state machine and lets
 * whatever is thrown escape. Those that work in steps take their input through TakeByte and
 * TakePiece, which shrink the caller's view, so their loops end once it is empty. Require turns a
 * broken property into an exception, so it surfaces in the same way as a crash in a decoder.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <stdexcept>

#include "base/calendar.h"
#include "base/json.h"
#include "online/voice/voice_codec.h"
#include "protocol/chat_messages.h"
#include "protocol/message.h"
#include "protocol/rooms/messages.h"
#include "protocol/server_address.h"
#include "protocol/transport/listener.h"
#include "protocol/transport/memory_network.h"
#include "protocol/voice_messages.h"
#include "services/rooms/filter.h"

namespace railhead::fuzz {
namespace {

using namespace protocol;

void FuzzValue(ByteView input) {
    const std::optional<Value> value = Decode(input);
    // Input that does not decode is a normal outcome. Values are compared rather than bytes, so
    // the input need not be in the form that Encode writes.
    if (value) Require(Decode(Encode(*value)) == value, "a value survives being passed on");
}

/// Whatever a client decodes, and the one message that a host decodes outside its services.
void FuzzMessages(ByteView input) {
    rooms::DecodeNotice(input);
    DecodeMessage<chat::Notice>(input);
    DecodeMessage<voice::Speech>(input);
    DecodeMessage<RealtimeInfo>(input);
    DecodeMessage<Hello>(input);
}

void FuzzJson(ByteView input) {
    const Result<Json> json = Json::Parse(AsText(input));
    if (json)
        Require(static_cast<bool>(Json::Parse(json->Text())),
                "JSON that was read can be written and read again");
}

/// The small grammars.
void FuzzTexts(ByteView input) {
    ParseIso8601(AsText(input));
    const std::optional<ServerAddress> address = ServerAddress::Parse(AsText(input));
    if (address)
        Require(ServerAddress::Parse(address->ToString()) == address, "an address survives printing");
}

void FuzzFilter(ByteView input) {
    const Value number = 3;
    for (const services::FilterAlternative& alternative :
         services::ParseFilter(AsText(input)).value_or(services::Filter())) {
        for (const services::FilterCondition& condition : alternative) {
            condition.Holds(&number);
            // The results are ignored: what counts is that neither a number nor a null pointer
            // makes a condition throw or crash.
            condition.Holds(nullptr);
        }
    }
}

/// Packets from somebody who cannot seal them.
void FuzzHandshake(ByteView input) {
    MemoryNetwork network(1);
    const auto host = network.Listen();
    // The entropy has a constant seed, so a failing input can be replayed.
    Listener listener(*host, SeededEntropy(1));
    const auto stranger = network.Dial(std::make_shared<LineFaults>());
    while (!input.empty()) {
        const Delivery delivery = TakeByte(input) % 2 == 0 ? Delivery::Reliable : Delivery::Unreliable;
        const ByteView packet = TakePiece(input);
        stranger->Send(Endpoint::kHostPeer, Bytes(packet.begin(), packet.end()), delivery);
        // Drained after each packet, so an unwanted event is caught at the packet that raised it.
        while (const auto event = listener.Poll(Time())) {
            Require(std::holds_alternative<Listener::Absorbed>(*event),
                    "a stranger gets no further than the listener");
        }
    }
}

void FuzzSpeech(ByteView input) {
    JitterBuffer buffer;
    while (!input.empty()) {
        const std::uint8_t step = TakeByte(input);
        const ByteView frame = TakePiece(input);
        // The byte is read as signed, giving numbers from -32 to 31, and its two low bits give the
        // pulls: 13 adds at 3 and pulls once, while 255 is -1, adds at 0 and pulls three times.
        buffer.Add(static_cast<std::int8_t>(step) / 4, Bytes(frame.begin(), frame.end()));
        for (int pulls = step % 4; pulls > 0; --pulls) buffer.Next();
    }
}

constexpr Target kTargets[] = {
    {"accounts", FuzzAccountsService},
    {"chat", FuzzChatService},
    {"filter", FuzzFilter},
    {"handshake", FuzzHandshake},
    {"json", FuzzJson},
    {"messages", FuzzMessages},
    {"rooms", FuzzRoomsService},
    {"speech", FuzzSpeech},
    {"texts", FuzzTexts},
    {"value", FuzzValue},
    {"voice", FuzzVoiceService},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

std::uint8_t TakeByte(ByteView& input) {
    if (input.empty()) return 0;
    const std::uint8_t byte = input.front();
    input = input.subspan(1);
    return byte;
}

ByteView TakePiece(ByteView& input) {
    // The bytes 5, 8, 9 ask for five and give the two that are left. A length of 0, or an input
    // already used up, gives an empty piece.
    const std::size_t wanted = TakeByte(input);
    const ByteView piece = input.first(std::min(wanted, input.size()));
    input = input.subspan(piece.size());
    return piece;
}

void Require(bool condition, const char* promise) {
    if (!condition) throw std::logic_error(std::string("Broken promise: ") + promise);
}

}  // namespace railhead::fuzz
