/*
 * Decides when a room may take a bot and what becomes of bots that no person plays with any more.
 */
#include <algorithm>

#include "services/rooms/rooms_service.h"

namespace railhead::services {
namespace {

/// How long the next bot waits for a newcomer to pick a team.
constexpr protocol::Time kTeamChoiceTime = std::chrono::seconds(1);

}  // namespace

bool RoomsService::WantsBot(const Room& room) const {
    const auto hasWaited = [this](const Seat& seat) {
        return seat.connection && !IsBot(seat.user) && now_ - seat.since >= settings_.botDelay;
    };
    // Looks at bots too, so they come one by one: a bot seated at 15.0 s without a team holds back
    // the next until it has one or until 16.0 s.
    const auto isChoosingTeam = [this](const Seat& seat) {
        return !seat.profile.properties.Contains(rooms::kTeamKey) && now_ - seat.since < kTeamChoiceTime;
    };
    return std::ranges::any_of(room.Seats(), hasWaited) && std::ranges::none_of(room.Seats(), isChoosingTeam);
}

void RoomsService::LookAfterBots(Room& room) {
    // An inactive person still counts until it enters another room, as it may rejoin.
    const auto isPerson = [this](const Seat& seat) { return !IsBot(seat.user) && !seat.movedOn; };
    if (std::ranges::any_of(room.Seats(), isPerson)) {
        room.reportedStranded = false;
        return;
    }

    // The ids are copied first because each Leave changes the seats being read.
    std::vector<std::string> bots;
    for (const Seat& seat : room.Seats()) {
        if (seat.connection) bots.push_back(seat.user.userId);
    }
    if (!room.IsRunning()) {
        for (const std::string& bot : bots)
            Handle(*users_.at(bot), rooms::request::Leave{.keepPlace = false});
    } else if (!bots.empty() && !std::exchange(room.reportedStranded, true) && settings_.onBotsStranded) {
        settings_.onBotsStranded(bots);
    }
}

}  // namespace railhead::services
