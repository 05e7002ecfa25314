#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <vector>

#include "content/registry.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/countdown_timer.h"
#include "game/modes/payload/payload_manager.h"
#include "harness/cluster.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"
#include "support/logged_lines.h"

namespace railhead::test {

using namespace std::chrono_literals;

/// The game's scenes and templates, and an avatar that is nothing but a networked ball on its owner's team
/// layer, tagged as a player.
inline std::shared_ptr<const Registry> CartRegistry() {
    static const auto registry = [] {
        auto extended = std::make_shared<Registry>(*GameRegistry());
        extended->AddTemplate("StandInAvatar", [](Object& root) {
            root.tag = tags::kPlayer;
            root.layer = layers::OfTeam(TeamName(Rooms().LocalPlayer().GetTeam()));
            root.Add<NetworkObject>();
            root.Add<SphereCollider>().SetRadius(0.5f);
        });
        return std::shared_ptr<const Registry>(extended);
    }();
    return registry;
}

/// Players of given teams in one room on a payload map, under the virtual clock. The first is the master, and
/// so the cart's first owner. Nobody has an avatar: stand-ins on a team's layer are what the cart counts.
class CartRoom {
public:
    struct Member {
        harness::Client& client;
        Team team;

        template <class Action>
        decltype(auto) Do(Action&& action) {
            return client.Do(std::forward<Action>(action));
        }
        int Actor() {
            return client.Do([] { return Rooms().LocalPlayer().Actor(); });
        }
        PayloadManager& Cart() {
            return *client.Do([] { return Runtime::Current().Find<PayloadManager>().Get(); });
        }
    };

    LoggedLines log;
    harness::Cluster cluster{{.registry = CartRegistry(), .logSink = log.Sink()}};

    /// Short countdowns keep the tests quick; the match's length matters only to the time-out.
    /// `seen` makes the first client one that draws, for pictures.
    CartRoom(std::vector<Team> teams, float preMatch = 2, float match = 180,
             std::string_view map = "Westland", bool seen = false) {
        for (std::size_t i = 0; i < teams.size(); ++i) Enter(teams[i], seen && i == 0);
        cluster.Run(500ms);
        members_.front().Do([&] { Rooms().LoadScene(std::string(map)); });
        for (Member& member : members_) {
            AwaitCart(member);
            member.Do([&] {
                PayloadManager& cart = *Runtime::Current().Find<PayloadManager>();
                cart.preMatchTimer->Countdown = preMatch;
                cart.matchTimer->Countdown = match;
            });
        }
    }
    ~CartRoom() { EXPECT_EQ(cluster.ErrorCount(), expectedErrors) << log.Text(); }

    /// Those that the test has provoked, and claimed from `log`.
    int expectedErrors = 0;

    /// One more player, who comes into the running match and its scene.
    Member& Join(Team team) {
        Member& member = Enter(team, false);
        AwaitCart(member);
        return member;
    }

    Member& operator[](std::size_t index) { return members_.at(index); }
    std::deque<Member>& Members() { return members_; }

    void Await(const std::function<bool()>& done, harness::Cluster::Duration limit = 10s) {
        if (!cluster.RunUntil(done, limit)) throw std::runtime_error("Waited in vain:\n" + log.Text());
    }
    void AwaitMatch() {
        Await([&] {
            for (Member& member : members_) {
                if (!member.Do([] { return PayloadManager::payloadActivated(); })) return false;
            }
            return true;
        });
    }

    /// On one client only: what its cart counts, nobody else's.
    Ref<Object> StandIn(Member& member, Team team, Vec3 offset = {}) {
        return member.Do([&] {
            Scene& scene = Runtime::Current().GetScenes().Active();
            Object& body = scene.Create("StandIn", member.Cart().GetObject().Position() + offset);
            body.layer = team == Team::Red ? layers::kRed : layers::kBlue;
            body.Add<SphereCollider>().SetRadius(0.5f);
            return Ref<Object>(body);
        });
    }
    /// Where the cart is on this client, along the path.
    float Distance(Member& member) {
        return member.Do([&] {
            const PayloadManager& cart = member.Cart();
            return cart.path->Curve().ClosestDistance(cart.GetObject().Position());
        });
    }
    float PathLength(Member& member) {
        return member.Do([&] { return member.Cart().path->Curve().Length(); });
    }
    /// Moves the cart on its owner, at once, as pushing would.
    void PutCart(Member& owner, float distance) {
        owner.Do([&] {
            PayloadManager& cart = owner.Cart();
            cart.GetObject().SetPosition(cart.path->Curve().PointAtDistance(distance));
        });
    }

private:
    static RoomsClient& RoomsOf(Member& member) { return member.client.Use<RoomsClient>(); }

    /// Connects a player named after its place, and brings it into the room, which the first one makes.
    Member& Enter(Team team, bool seen) {
        harness::ClientSettings settings;
        settings.runtime.headless = !seen;
        harness::Client& client = cluster.AddClient(settings);
        const bool first = members_.empty();
        const std::string name = fmt::format("Rider{}", members_.size() + 1);
        Member& member = members_.emplace_back(Member{client, team});
        RoomsOf(member).settings.credentials = cluster.LogIn(client);
        member.Do([&] {
            Rooms().SetNickname(name);
            Rooms().LocalPlayer().SetTeam(team);
            Rooms().Connect();
        });
        Await([&] { return member.Do([] { return Rooms().IsConnected(); }); });
        member.Do([&] {
            first ? Rooms().CreateRoom({.name = "room", .maxPlayers = 6}) : Rooms().JoinRoom("room");
        });
        Await([&] { return member.Do([] { return Rooms().InRoom(); }); });
        return member;
    }
    void AwaitCart(Member& member) {
        Await([&] {
            return member.Do([] { return static_cast<bool>(Runtime::Current().Find<PayloadManager>()); });
        });
    }

    std::deque<Member> members_;
};

}  // namespace railhead::test
