/*
 * Plays whole matches while one more member of the room replays altered copies of the traffic it
 * receives. Each Step drains the connection, sorts what it decodes into pools by kind, and then
 * sends a few messages drawn from those pools, so a kind of message goes out only after one like
 * it was heard. The peer has to say hello, join and be given its actor number before Step sends
 * anything. Its choices all come from one seeded generator, and what counts is that the regular
 * players finish alike and no error is logged.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/random.h"
#include "harness/road_to_match.h"
#include "online/rooms/rooms_client.h"
#include "online/server_link.h"
#include "protocol/rooms/messages.h"
#include "support/logged_lines.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
namespace rooms = protocol::rooms;
namespace request = rooms::request;
using protocol::List;
using protocol::Map;
using protocol::Value;

constexpr char kTeamKey[] = "_pt";

/// A member of the match's room that speaks the wire directly: it listens to everything the others send and
/// sends it back changed, keeping the types, so that the receivers' own checks are what stands in the way.
/// It also creates objects of the kinds it has seen, to own them and send what only an owner may.
class HostilePeer {
public:
    // Members are initialised in the order of their declaration, and the order is needed: the
    // login takes the client, and the connection takes the credentials from that login.
    HostilePeer(harness::GameCluster& game, std::uint64_t seed)
        : client_(game.AddClient()),
          credentials_(game.LogIn(client_)),
          connection_(client_.Use<ServerLink>().Connect(protocol::ServiceId::Rooms, credentials_)),
          random_(seed) {
        Send(request::Hello{.version = "1.0"});
    }

    // The nickname carries a markup tag, so whoever shows or stores names has to cope with one.
    void Join(const std::string& room) {
        Send(request::JoinRoom{.name = room, .profile = {.nickname = "<b>x"}});
    }

    // True once the Entered notice has been read. Sending JoinRoom alone doesn't change it.
    bool InRoom() const { return actor_ != rooms::kNobody; }
    // Counts everything given to the connection, the hello and the join request included.
    int SentCount() const { return sent_; }

    /// Reads what came and sends a burst of changed copies.
    void Step() {
        // Listening comes before the check for the room, because the notice that sets actor_
        // arrives this way; the other way round the peer would never learn that it is in.
        Listen();
        if (!InRoom()) return;
        // The burst is an upper limit: SendOne sends nothing when the pool it draws is empty.
        for (int burst = random_.Range(1, 6); burst > 0; --burst) SendOne();
    }

private:
    template <class Request>
    void Send(const Request& message) {
        connection_->Send(rooms::EncodeRequest(message));
        ++sent_;
    }

    void Listen() {
        using protocol::Connection;
        while (const auto event = connection_->Poll()) {
            const auto* received = std::get_if<Connection::Received>(&*event);
            // Events other than received messages carry nothing to replay, so the loop skips them
            // and keeps draining.
            if (!received) continue;
            const std::optional<rooms::Notice> notice = rooms::DecodeNotice(received->message);
            if (notice) std::visit([this](const auto& seen) { Learn(seen); }, *notice);
        }
    }

    void Learn(const rooms::notice::Entered& entered) {
        actor_ = entered.actor;
        for (const rooms::PlayerRecord& player : entered.players) Learn(player);
    }
    void Learn(const rooms::notice::PlayerEntered& entered) { Learn(entered.player); }
    void Learn(const rooms::PlayerRecord& player) {
        actors_.insert(player.actor);
        // Real user ids join the texts of RandomString, so they turn up in places where another
        // text was expected.
        if (!player.userId.empty()) strings_.push_back(player.userId);
        if (!player.profile.properties.empty()) properties_.push_back(player.profile.properties);
    }
    void Learn(const rooms::notice::PropertiesChanged& changed) {
        if (!changed.changes.empty()) properties_.push_back(changed.changes);
    }
    void Learn(const rooms::notice::Called& called) {
        // The pool keeps the first 400 calls and then stops growing, but the object's id is noted
        // even when the call is not kept.
        if (calls_.size() < 400) calls_.push_back(called.call);
        objects_.insert(called.call.object);
    }
    void Learn(const rooms::notice::EventRaised& raised) {
        if (events_.size() < 100) events_.push_back({raised.code, raised.content});
    }
    void Learn(const rooms::notice::ObjectCreated& created) {
        objects_.insert(created.object.id);
        resources_.insert(created.object.resource);
    }
    void Learn(const rooms::notice::States& states) {
        for (const rooms::SentStates& sent : states.bySender) {
            for (const rooms::ObjectState& state : sent.states) {
                objects_.insert(state.object);
                if (records_.size() < 200) records_.push_back(state);
            }
        }
    }
    // Takes the notices that have no overload of their own, which std::visit needs to compile for
    // every alternative. An overload for the exact type wins over this template.
    void Learn(const auto&) {}

    // Calls hold three of the drawn numbers and so are tried three times as often as any other
    // kind. A draw with an empty pool falls out of the switch and sends nothing, instead of trying
    // the next kind.
    void SendOne() {
        switch (random_.Range(0, 7)) {
            case 0:
            case 1:
            case 2:
                if (!calls_.empty()) return SendCall();
                break;
            case 3:
                if (!records_.empty()) return SendStates();
                break;
            case 4:
                if (!events_.empty()) return SendEvent();
                break;
            case 5:
                if (!properties_.empty()) return SendProperties();
                break;
            case 6:
                if (!resources_.empty()) return CreateObject();
                break;
        }
    }

    void SendCall() {
        // A copy, so the pool keeps the call as it was heard. Once the peer owns objects, half of
        // the calls go to one of those, a tenth (0.5 * 0.2) to a drawn id, and the other four
        // tenths stay with the object they were heard for.
        rooms::RemoteCall call = random_.Pick(calls_);
        // Its own objects first: there the owner's calls get through to the handlers.
        if (!own_.empty() && random_.Chance(0.5))
            call.object = random_.Pick(own_);
        else if (random_.Chance(0.2))
            call.object = RandomObject();
        // Now and then the index of the behaviour is drawn anew, from -1 up, so it can point at
        // none that the object has.
        if (random_.Chance(0.1)) call.behaviour = random_.Range(-1, 4);
        for (Value& argument : call.arguments) argument = Mutate(argument);
        const int receiver = random_.Chance(0.8) ? rooms::kNobody : RandomActor();
        Send(request::Call{.receiver = receiver, .call = std::move(call)});
    }

    void SendStates() {
        rooms::ObjectState state = random_.Pick(records_);
        if (!own_.empty() && random_.Chance(0.5)) state.object = random_.Pick(own_);
        // Each byte has a chance of one in ten, so a record of 40 bytes has about four redrawn and
        // stays close to a real one.
        for (std::uint8_t& byte : state.record) {
            if (random_.Chance(0.1)) byte = static_cast<std::uint8_t>(random_.Next());
        }
        // One record in five gets a new length, which cuts off its tail or pads it with zeros.
        if (random_.Chance(0.2)) state.record.resize(random_.Range(0, 64));
        // The time is drawn too and has no relation to the match's clock, so states can seem to
        // come from long ago or from far ahead.
        Send(request::SendStates{.sentAt = random_.Range(-1e6f, 1e6f), .states = {std::move(state)}});
    }

    void SendEvent() {
        auto [code, content] = random_.Pick(events_);
        if (random_.Chance(0.3)) code = static_cast<std::uint8_t>(random_.Range(0, 256));
        Send(request::RaiseEvent{.code = code, .content = Mutate(content)});
    }

    void SendProperties() {
        // Its own, the room's, or somebody else's.
        const int actor = random_.Chance(0.5) ? actor_ : random_.Chance(0.5) ? rooms::kNobody : RandomActor();
        // Each key is kept with a chance of one half, so the changes can end up empty; they are
        // sent all the same.
        Map changes;
        for (const auto& [key, value] : random_.Pick(properties_)) {
            // Any member may move anyone to another team, as the rooms allow, and the match logs an error for
            // a player it meets without one; that is a griefer that trusted clients don't guard against.
            if (key == kTeamKey && actor != actor_) continue;
            // One value in five becomes a text whatever its type was. This is the one place where
            // a type is not kept; Mutate keeps it.
            if (random_.Chance(0.5))
                changes.Set(key, random_.Chance(0.2) ? Value(RandomString()) : Mutate(value));
        }
        Send(request::SetProperties{.actor = actor, .changes = std::move(changes)});
    }

    void CreateObject() {
        // Holds the peer to twelve objects, however long the match lasts.
        if (own_.size() >= 12) return;
        // A set has no access by index, so the kinds are copied for the draw. They come out
        // sorted, whatever order they were heard in.
        std::vector<std::string> kinds(resources_.begin(), resources_.end());
        // The serial rises before it is used: the first object is number 1001, and no number comes
        // twice.
        const rooms::ObjectId id{actor_, ++serial_};
        // Counted as its own at once, without waiting for word that the object was created, so
        // calls for it may follow in the same burst.
        own_.push_back(id);
        Send(request::CreateObject{
            .object = {.id = id,
                       .resource = random_.Pick(kinds),
                       .position = {random_.Range(-40.0f, 40.0f), 5, random_.Range(-40.0f, 40.0f)}}});
    }

    rooms::ObjectId RandomObject() {
        // A fifth of the ids are made up, negative numbers among them; the rest were seen in the
        // traffic. Braces evaluate from left to right, so the two draws keep their order and a
        // seed gives the same id.
        if (objects_.empty() || random_.Chance(0.2)) return {random_.Range(-2, 12), random_.Range(-2, 400)};
        std::vector<rooms::ObjectId> known(objects_.begin(), objects_.end());
        return random_.Pick(known);
    }

    int RandomActor() {
        // As with objects, a fifth of the numbers are made up and may belong to nobody. The drawn
        // number can also be the peer's own, since its record is learned like the others'.
        if (actors_.empty() || random_.Chance(0.2)) return random_.Range(-3, 30);
        std::vector<int> known(actors_.begin(), actors_.end());
        return random_.Pick(known);
    }

    std::string RandomString() {
        if (!strings_.empty() && random_.Chance(0.3)) return random_.Pick(strings_);
        // Texts that mean something to a careless reader: nothing at all, team names, markup, a
        // path that climbs out of its folder, format specifiers, bytes that are not valid UTF-8,
        // and numbers written as text.
        static const char* const kTexts[] = {
            "",         "Red", "Blue", "all",  "<color=red>x</color>", "../../etc/passwd", "%s%n",
            "\xff\xfe", "0",   "-1",   "kick", "SentryLauncher"};
        std::string text = random_.Pick(kTexts);
        // One text in ten grows a long tail, to try length limits and layout.
        if (random_.Chance(0.1)) text.append(random_.Range(0, 5000), 'W');
        return text;
    }

    /// The same type with a value from its edges or from nowhere in particular.
    Value Mutate(const Value& value) {
        // Some values pass unchanged, so a call can have a valid first argument and a broken
        // second one, and handlers get past their first check. Inside a list or a map the chance
        // applies to each entry again.
        if (random_.Chance(0.15)) return value;
        // The argument gives only the type to produce; its value is not used.
        const auto number = [&](auto edge) {
            using Number = decltype(edge);
            // Mostly the limits of signed and unsigned bytes and of 32-bit integers, with small
            // numbers that could be an index. A double holds each of them exactly.
            static const double kEdges[] = {
                0, -1, 1, 2, 3, 6, 7, 100, 127, 128, 255, 1e6, -1e6, 2147483647.0, -2147483648.0};
            const double chosen =
                random_.Chance(0.6) ? random_.Pick(kEdges) : random_.Range(-1000.0f, 1000.0f);
            if constexpr (std::is_same_v<Number, std::uint8_t>)
                return Value(static_cast<std::uint8_t>(chosen));
            else
                return Value(static_cast<Number>(chosen));
        };
        return std::visit(
            [&](const auto& content) -> Value {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, bool>)
                    return Value(random_.Chance(0.5));
                else if constexpr (std::is_same_v<Content, std::uint8_t> || std::is_same_v<Content, int> ||
                                   std::is_same_v<Content, float> || std::is_same_v<Content, double>)
                    return number(Content{});
                else if constexpr (std::is_same_v<Content, std::string>)
                    return Value(RandomString());
                else if constexpr (std::is_same_v<Content, protocol::Bytes>) {
                    // Length and content are both new, so nothing of the received bytes is left.
                    protocol::Bytes bytes(random_.Range(0, 48));
                    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_.Next());
                    return Value(std::move(bytes));
                } else if constexpr (std::is_same_v<Content, protocol::WireVector>) {
                    // Half of the vectors reach far beyond any map, the others stay at distances
                    // that a match could have.
                    const float far = random_.Chance(0.5) ? 1e7f : 30.0f;
                    return Value(protocol::WireVector{random_.Range(-far, far), random_.Range(-far, far),
                                                      random_.Range(-far, far)});
                } else if constexpr (std::is_same_v<Content, protocol::WireRotation>) {
                    // The four parts are drawn separately and not normalised, so the result is
                    // hardly ever a unit rotation.
                    return Value(
                        protocol::WireRotation{random_.Range(-2.0f, 2.0f), random_.Range(-2.0f, 2.0f),
                                               random_.Range(-2.0f, 2.0f), random_.Range(-2.0f, 2.0f)});
                } else if constexpr (std::is_same_v<Content, List>) {
                    // Each item is dropped with a chance of one in ten, and the first may be
                    // repeated at the end: a list of three leaves with anything from none to four.
                    List list;
                    for (const Value& item : content) {
                        if (!random_.Chance(0.1)) list.push_back(Mutate(item));
                    }
                    if (!content.empty() && random_.Chance(0.2)) list.push_back(Mutate(content.front()));
                    return Value(std::move(list));
                } else if constexpr (std::is_same_v<Content, Map>) {
                    // A map keeps all its keys and changes only the values. Keys go missing in
                    // SendProperties alone.
                    Map map;
                    for (const auto& [key, item] : content) map.Set(key, Mutate(item));
                    return Value(std::move(map));
                } else {
                    // Any other type goes out as it came.
                    return value;
                }
            },
            value.Content());
    }

    harness::Client& client_;
    protocol::Credentials credentials_;
    std::unique_ptr<protocol::Connection> connection_;
    Random random_;
    int actor_ = rooms::kNobody;
    int serial_ = 1000;
    int sent_ = 0;
    std::set<int> actors_;
    std::set<rooms::ObjectId> objects_;
    std::set<std::string> resources_;
    // Ids the peer has asked to create. They are preferred as targets, since a check for the owner
    // passes for them.
    std::vector<rooms::ObjectId> own_;
    std::vector<rooms::RemoteCall> calls_;
    std::vector<rooms::ObjectState> records_;
    std::vector<std::pair<std::uint8_t, Value>> events_;
    std::vector<Map> properties_;
    std::vector<std::string> strings_;
};

// A member that sends back everything it hears, changed, from the room's first moments to the match's end:
// the game and the services carry on, the others finish the match alike and come back to the menu, and
// what is dropped is dropped with a warning, never an error or an exception.
TEST(HostilePeer, CrashesNobodyAndTheMatchEndsAlikeForTheOthers) {
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Declared before the road, which writes into its sink, so that it is destroyed after it.
        test::LoggedLines log;
        harness::RoadToMatch road{{.seed = seed, .players = 2, .bots = 3, .logSink = log.Sink()}};
        road.ToMenu();
        // The peer keeps a reference to a client inside the road's game, so it has to be declared
        // after the road and go first.
        HostilePeer peer(road.Game(), seed);
        road.PressPlay();
        harness::GameClient& first = *road.Players()[0];
        // The room's name can be read only once the first player is in it, and the peer needs that
        // name to join.
        ASSERT_TRUE(road.Game().RunUntil([&] { return first.Do([] { return Rooms().InRoom(); }); }, 30s));
        peer.Join(first.Do([] { return Rooms().CurrentRoom().Name(); }));
        ASSERT_TRUE(road.Game().RunUntil(
            [&] {
                // Step does the waiting and the work at once: the call that reads the Entered
                // notice already sends the first burst.
                peer.Step();
                return peer.InRoom();
            },
            30s));

        ASSERT_TRUE(road.AwaitFullRoom());
        ASSERT_TRUE(road.VoteAndAwaitMap());
        ASSERT_TRUE(road.AwaitSpawn());
        ASSERT_TRUE(road.PlayToEnd(400s, [&] { peer.Step(); }));
        // Keeps the test from passing idly: a peer that was cut off or never filled its pools
        // would stay far below this number.
        EXPECT_GT(peer.SentCount(), 1000);
        EXPECT_TRUE(road.EndsAgree());
        for (harness::GameClient* player : road.Players()) player->AwaitScene("MatchMaking");
        EXPECT_EQ(road.Game().ErrorCount(), 0) << log.Text().substr(0, 4000);
    }
}

}  // namespace
}  // namespace railhead
