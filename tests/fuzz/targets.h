#pragma once

#include <span>
#include <string_view>

#include "protocol/bytes.h"

namespace railhead::fuzz {

/// Feeds bytes to one decoder of outside input. Crashing or throwing is a finding.
struct Target {
    /// Its corpus is tests/fuzz/corpus/NAME.hex, one input a line.
    std::string_view name;
    void (*run)(protocol::ByteView input);
};

std::span<const Target> Targets();

void FuzzAccountsService(protocol::ByteView input);
void FuzzRoomsService(protocol::ByteView input);
void FuzzChatService(protocol::ByteView input);
void FuzzVoiceService(protocol::ByteView input);

/// Takes a byte off the front; 0 when there is none.
std::uint8_t TakeByte(protocol::ByteView& input);
/// Takes a length byte and then that many bytes, or what is left.
protocol::ByteView TakePiece(protocol::ByteView& input);
void Require(bool condition, const char* promise);

}  // namespace railhead::fuzz
