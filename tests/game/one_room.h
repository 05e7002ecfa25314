#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include "base/files.h"
#include "content/kit/kit.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "harness/cluster.h"
#include "online/rooms/rooms_client.h"
#include "services/accounts/title_data.h"
#include "support/logged_lines.h"

namespace railhead::test {

using namespace std::chrono_literals;

/// Players who have met in one room, under the virtual clock, each with a screen to put widgets on.
class OneRoom {
public:
    struct Member {
        harness::Client& client;
        Ref<kit::Canvas> screen;

        RoomsClient& Rooms() { return client.Use<RoomsClient>(); }
        Room& CurrentRoom() { return Rooms().CurrentRoom(); }
        /// Runs `action` in its runtime, with the callbacks of what it creates held back until it ends.
        template <class Action>
        void Build(Action&& action) {
            client.Do([&] { client.GetRuntime().Build(action); });
        }
        template <class Action>
        decltype(auto) Do(Action&& action) {
            return client.Do(std::forward<Action>(action));
        }
    };

    LoggedLines log;
    harness::Cluster cluster;

    /// The first to arrive creates the room with these options, and is its master. A client given the game's
    /// registry can load its scenes.
    OneRoom(int players, RoomOptions options, std::shared_ptr<const Registry> registry = {})
        : cluster({.registry = std::move(registry), .logSink = log.Sink()}) {
        options.name = "room";
        for (int i = 0; i < players; ++i) {
            harness::Client& client = cluster.AddClient();
            Member& member = members_.emplace_back(Member{client, {}});
            member.Rooms().settings.credentials = cluster.LogIn(client);
            member.Do([&] {
                member.screen = kit::AddScreen(client.GetRuntime().GetScenes().Persistent().Create("Screen"));
                member.Rooms().Connect();
            });
            Await([&] { return member.Rooms().IsConnected(); });
            member.Do([&] { i == 0 ? member.Rooms().CreateRoom(options) : member.Rooms().JoinRoom("room"); });
            Await([&] { return member.Rooms().InRoom(); });
        }
        cluster.Run(1s);
    }
    ~OneRoom() { EXPECT_EQ(cluster.ErrorCount(), expectedErrors) << log.Text(); }

    /// Those that the test has provoked, and claimed from `log`.
    int expectedErrors = 0;

    /// Gives each member the title data that a login fetches, on a gateway that stays off the network.
    void GiveTitleData() {
        const auto content = services::TitleContent::Load(AssetFolder());
        for (Member& member : members_) {
            member.Build([&] {
                Object& gateway =
                    member.client.GetRuntime().GetScenes().Persistent().Create("PlayFabManager");
                gateway.Add<PlayFabManager>([&](PlayFabManager& added) {
                    added.SetEnabled(false);
                    for (const auto& [key, value] : content.titleData) added.titleData[key] = value;
                });
            });
        }
    }

    Member& operator[](std::size_t index) { return members_.at(index); }
    std::deque<Member>& Members() { return members_; }

    void Await(const std::function<bool()>& done, harness::Cluster::Duration limit = 10s) {
        if (!cluster.RunUntil(done, limit)) throw std::runtime_error("Waited in vain:\n" + log.Text());
    }

private:
    std::deque<Member> members_;
};

}  // namespace railhead::test
