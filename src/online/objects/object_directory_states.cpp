/*
 * Streams the state of owned objects and applies the states of others. On each turn the members of
 * an object write one after another into a single record, and records are gathered into batches
 * for the room. On arrival the same members read from one shared reader, so both sides must visit
 * them in the same order.
 */
#include <cmath>

#include "engine/core/runtime.h"
#include "online/objects/network_behaviour.h"
#include "online/objects/object_directory.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace protocol::rooms;

/// More than a record's id and framing take.
constexpr std::size_t kRecordOverhead = 16;
// A batch is closed only once it has reached half the limit, which leaves the other half for its
// last record. With a limit of 1000, a batch at 499 takes one more record, and one at 500 is sent
// first.
constexpr std::size_t kBytesPerBatch = kMaxStatesBytes / 2;

}  // namespace

void ObjectDirectory::StreamIfDue() {
    // All members take their turns on the shared clock, so that the service can relay them in one packet.
    const double now = client_.ServerTime();
    // At a rate of 10, the times 12.31 and 12.38 both fall in turn 123, and 12.41 starts turn 124.
    // Turns missed in a long frame are not made up.
    const double turn = std::floor(now * client_.settings.streamRate);
    if (std::exchange(lastStreamTurn_, turn) == turn || client_.CurrentRoom().PlayerCount() < 2) return;

    // Collected first, because WriteState may create or destroy objects and so change the map.
    std::vector<Ref<NetworkObject>> owned;
    for (const auto& [id, object] : objects_) {
        if (object && object->GetObject().IsActive() && object->IsMine()) owned.push_back(object);
    }

    request::SendStates batch{.sentAt = now};
    std::size_t batchBytes = 0;
    for (const Ref<NetworkObject>& object : owned) {
        protocol::Bytes record = WriteRecord(*object);
        if (record.empty()) continue;
        if (batchBytes >= kBytesPerBatch) {
            client_.SendToRoom(std::exchange(batch, {.sentAt = now}));
            batchBytes = 0;
        }
        batchBytes += record.size() + kRecordOverhead;
        batch.states.push_back({object->id_, std::move(record)});
    }
    if (batch.states.empty()) return;
    client_.SendToRoom(batch);
    client_.Flush();
}

protocol::Bytes ObjectDirectory::WriteRecord(const NetworkObject& object) {
    StateWriter writer;
    for (NetworkBehaviour* member : object.Members()) {
        try {
            if (member->streamsState) member->WriteState(writer);
        } catch (...) {
            ReportException(member, "WriteState");
            // Half a record would shift what later members read, so the object sits out this turn.
            return {};
        }
    }
    return writer.Record();
}

void ObjectDirectory::Apply(const notice::States& notice) {
    for (const SentStates& sent : notice.bySender) {
        for (const ObjectState& state : sent.states) {
            const Ref<NetworkObject> object = Find(state.object);
            // Only the present owner counts, without the allowance that calls have for a former
            // one, so states of two owners do not mix.
            if (object && object->OwnerActor() == sent.sender) ReadRecord(*object, state.record, sent.sentAt);
        }
    }
}

void ObjectDirectory::ReadRecord(const NetworkObject& object, protocol::ByteView record, double sentAt) {
    StateReader reader(record, sentAt);
    for (NetworkBehaviour* member : object.Members()) {
        try {
            if (member->streamsState) member->ReadState(reader);
        } catch (const MalformedState&) {
            return log::Warning("Dropped the rest of a malformed state of {}", object.GetObject().name);
        } catch (...) {
            // The place in the record is lost after a failure, so the remaining members are not
            // read.
            return ReportException(member, "ReadState");
        }
    }
}

}  // namespace railhead
