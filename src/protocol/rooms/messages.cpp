/*
 * Turns requests and notices into bytes and back; both variants number their messages from 0, so
 * bytes must be decoded as the type they were encoded from.
 */
#include "protocol/rooms/messages.h"

#include "protocol/message.h"

namespace railhead::protocol::rooms {

Bytes EncodeRequest(const Request& request) {
    return EncodeMessage<Request>(request);
}

std::optional<Request> DecodeRequest(ByteView bytes) {
    return DecodeMessage<Request>(bytes);
}

Bytes EncodeNotice(const Notice& notice) {
    return EncodeMessage<Notice>(notice);
}

std::optional<Notice> DecodeNotice(ByteView bytes) {
    return DecodeMessage<Notice>(bytes);
}

}  // namespace railhead::protocol::rooms
