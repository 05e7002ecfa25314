#include "content/match/match_room.h"

#include <string>

#include "engine/core/scenes.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"

namespace railhead::test {

void StartMatch(OneRoom& room, std::span<const Team> teams, std::string_view map,
                const std::function<void(Object& lobby, std::size_t member)>& prepare) {
    for (std::size_t i = 0; i < teams.size(); ++i) {
        OneRoom::Member& member = room[i];
        member.Build([&] {
            Object& lobby = member.client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
            // Only its team is used here; it stays off the network.
            lobby.Add<MatchMaking>().SetEnabled(false);
        });
        member.Do([&] {
            if (prepare) prepare(MatchMaking::instance->GetObject(), i);
            MatchMaking::instance->SetPlayerTeam(teams[i]);
        });
    }
    room.cluster.Run(0.5s);
    room[0].Do([&] { Rooms().LoadScene(std::string(map)); });
    room.Await([&] {
        return std::ranges::all_of(room.Members(), [&](OneRoom::Member& member) {
            return member.Do(
                [&] { return Runtime::Current().FindAll<PlayerManager>().size() == teams.size(); });
        });
    });
}

Object& AvatarCopy(OneRoom& room, std::size_t owner, std::size_t viewer) {
    const int actor = room[owner].Do([] { return Rooms().LocalPlayer().Actor(); });
    return room[viewer].Do([&]() -> Object& {
        for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
            if (avatar->playerID == actor) return avatar->GetObject();
        }
        throw std::runtime_error("no copy");
    });
}

}  // namespace railhead::test
