/*
 * Holds the rules by which properties of rooms and players change, and the texts for refusals.
 * TryChange joins the other property functions: it tests the expectation, applies the changes to a
 * copy, checks that copy and only then replaces the original.
 */
#include "protocol/rooms/room_types.h"

#include <algorithm>

namespace railhead::protocol::rooms {

std::string_view Describe(Refusal reason) {
    switch (reason) {
        case Refusal::NotReady:
            return "Not connected, or busy entering or leaving a room";
        case Refusal::AlreadyInRoom:
            return "Already in a room";
        case Refusal::NameTaken:
            return "A room of that name exists";
        case Refusal::InvalidOptions:
            return "The room's options are out of bounds";
        case Refusal::InvalidProfile:
            return "The player's nickname or properties are out of bounds";
        case Refusal::InvalidFilter:
            return "The filter cannot be understood";
        case Refusal::TooManyRooms:
            return "The server has no space for another room";
        case Refusal::NoSuchRoom:
            return "No room of that name exists";
        case Refusal::Full:
            return "Game full";
        case Refusal::Closed:
            return "The room is closed";
        case Refusal::PlaceKept:
            return "The room still keeps this player's place: rejoin it";
        case Refusal::NoPlaceKept:
            return "The room keeps no place for this player";
        case Refusal::NothingFits:
            return "No room fits the search";
    }
    // Reached by a number outside the enum, which the enum Codec lets through.
    return "Refused";
}

// Changes of {a: null, c: 3} turn {a: 1, b: 2} into {b: 2, c: 3}. The maps must be distinct, as
// one is altered while the other is walked.
void ApplyChanges(Map& properties, const Map& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNull()) {
            properties.Erase(key);
        } else {
            properties.Set(key, value);
        }
    }
}

bool MeetsExpectation(const Map& properties, const Map& expected) {
    return std::ranges::all_of(expected, [&](const Map::Entry& entry) {
        const Value* present = properties.Find(entry.first);
        // An expected null is met by an absent key and by a stored null alike; an empty
        // expectation is met by any map.
        return present ? *present == entry.second : entry.second.IsNull();
    });
}

bool AreValidProperties(const Map& properties) {
    const auto isPlain = [](const Map::Entry& entry) {
        return !entry.second.Get<List>() && !entry.second.Get<Map>();
    };
    // The encoding, which walks and copies everything, comes last and is skipped when a cheaper
    // test fails.
    return properties.size() <= kMaxProperties && std::ranges::all_of(properties, isPlain) &&
           Encode(Value(properties)).size() <= kMaxPropertyBytes;
}

bool TryChange(Map& properties, const Map& changes, const Map& expected) {
    if (!MeetsExpectation(properties, expected)) return false;
    // The limits apply to the outcome, not the changes: a map of 128 keys may swap one for
    // another. A refusal leaves the properties untouched.
    Map outcome = properties;
    ApplyChanges(outcome, changes);
    if (!AreValidProperties(outcome)) return false;
    properties = std::move(outcome);
    return true;
}

}  // namespace railhead::protocol::rooms
