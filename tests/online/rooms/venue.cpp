/*
 * Drives guests, each a client of a test cluster, through rooms and writes down their callbacks as
 * text that tests can compare. A Witness in each client's runtime adds lines to its Guest, and
 * News hands them over and empties the list. Connect, Enter and Settle wait through Await, which
 * runs the cluster until a condition holds and throws otherwise. Connect and Enter also drop the
 * lines they caused.
 */
#include "online/rooms/venue.h"

#include <fmt/ranges.h>

namespace railhead::test {
namespace {

constexpr int kTeamSize = 3;

class Witness : public RoomBehaviour {
public:
    // Set by AddGuest right after Add, because the callbacks write through it without a check. It
    // stays valid as guests are added, since appending to a deque does not move its elements.
    Guest* guest = nullptr;

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        guest->heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Numbers are tried first, then strings, and a value that is neither is written as null.
    static std::string Text(const PropertyMap& changes) {
        Lines parts;
        for (const auto& [key, value] : changes) {
            const std::optional<double> number = value.Number();
            parts.push_back(key + "=" + (number ? fmt::to_string(*number) : value.Or<std::string>("null")));
        }
        return fmt::to_string(fmt::join(parts, " "));
    }

    void OnConnected() override { Note("connected"); }
    void OnDisconnected(DisconnectCause cause) override { Note("disconnected: {}", Describe(cause)); }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnPlayersOnline(int count) override { Note("{} online", count); }
    // Stored but not noted, because Settle makes lookups of its own and takes a filled list as the
    // answer.
    void OnFriendsFound(const std::vector<FriendPresence>& friends) override { guest->friends = friends; }
    void OnCreateRoomFailed(const std::string& message) override { Note("create failed: {}", message); }
    void OnJoinRoomFailed(const std::string& message) override { Note("join failed: {}", message); }
    void OnLeftRoom() override { Note("left"); }
    void OnPlayerEntered(RoomPlayer& player) override { Note("{} entered", player.Actor()); }
    void OnMasterChanged(RoomPlayer& master) override { Note("master {}", master.Actor()); }
    void OnRoomPropertiesChanged(const PropertyMap& changes) override { Note("room {}", Text(changes)); }
    void OnPropertiesRefused(const PropertyMap& changes) override { Note("refused {}", Text(changes)); }

    void OnJoinedRoom() override {
        Note("joined");
        if (!guest->picksTeam) return;
        // Blue sizes 0 to 2 give Blue. With three already there the next guest takes Red, which
        // has no limit here.
        guest->self().SetTeam(guest->room().TeamSize(Team::Blue) < kTeamSize ? Team::Blue : Team::Red);
    }
    void OnJoinRandomFailed(const std::string& message) override {
        Note("search failed: {}", message);
        if (guest->fallback) Rooms().CreateRoom(*guest->fallback);
    }
    void OnPlayerLeft(RoomPlayer& player) override {
        Note("{} {}", player.Actor(), player.IsInactive() ? "inactive" : "gone");
    }
    void OnPlayerPropertiesChanged(RoomPlayer& player, const PropertyMap& changes) override {
        // Team changes have callbacks of their own below. An update that holds the team key is
        // skipped whole, with whatever else it carries.
        if (!changes.Contains(protocol::rooms::kTeamKey)) Note("player {} {}", player.Actor(), Text(changes));
    }
    void OnPlayerLeftTeam(RoomPlayer& player, Team team) override {
        Note("{} left {} of {}", player.Actor(), TeamName(team), guest->room().TeamSize(team));
    }
    void OnPlayerJoinedTeam(RoomPlayer& player, Team team) override {
        Note("{} joined {} of {}", player.Actor(), TeamName(team), guest->room().TeamSize(team));
    }
    void OnRoomEvent(std::uint8_t code, const Value& content, int sender) override {
        Note("event {} {} from {}", code, content.Or(0), sender);
    }
};

harness::ClusterSettings LoggingTo(LoggedLines& log, harness::ClusterSettings settings) {
    settings.logSink = log.Sink();
    return settings;
}

}  // namespace

// The log is declared before the cluster, so it exists when its sink is handed over here and
// outlives the cluster.
Venue::Venue(harness::ClusterSettings settings) : cluster(LoggingTo(log, std::move(settings))) {}

Guest& Venue::AddGuest() {
    Guest& guest = guests_.emplace_back(Guest{cluster.AddClient()});
    guest->settings.credentials = cluster.LogIn(guest.client);
    guest.client.Do([&] {
        Object& object = guest.client.GetRuntime().GetScenes().Persistent().Create("Witness");
        object.Add<Witness>().guest = &guest;
    });
    return guest;
}

Guest& Venue::Connect(Guest& guest) {
    guest->Connect();
    Await([&] { return guest->IsConnected(); });
    guest.News();
    return guest;
}

Guest& Venue::ArriveAsBot() {
    Guest& bot = AddGuest();
    // The login in AddGuest came before this record, so the guest logs in again before it
    // connects.
    cluster.Store().PutRecord(bot.self().UserId(), "bot", "true");
    bot->settings.credentials = cluster.LogIn(bot.client);
    return Connect(bot);
}

Guest& Venue::Enter(Guest& guest, const RoomOptions& options) {
    const auto isInside = [&](Guest& other) {
        // IsRunning comes first so that a stopped client is not asked for its room.
        return other.client.IsRunning() && other.room().Name() == options.name;
    };
    if (std::ranges::any_of(guests_, isInside)) {
        guest->JoinRoom(options.name);
    } else {
        guest->CreateRoom(options);
    }
    Await([&] { return guest->InRoom(); });
    // The others may hear of the newcomer only after it is inside. Without this wait their lines
    // could turn up after the clearing below, in the next comparison.
    Settle();
    for (Guest& each : guests_) each.News();
    return guest;
}

void Venue::Await(const std::function<bool()>& done, harness::Cluster::Duration limit) {
    if (cluster.RunUntil(done, limit)) return;
    std::string heard;
    for (const Guest& guest : guests_) heard += fmt::format("\n{}: {}", guest.client.Name(), guest.heard);
    throw std::runtime_error("Waited in vain. The guests heard:" + heard);
}

// Matches a whole line in what was heard since the last News. An earlier copy ends the wait at
// once, so call News before waiting for a repeat.
void Venue::Await(Guest& guest, const std::string& line, harness::Cluster::Duration limit) {
    Await([&] { return guest.HasHeard(line); }, limit);
}

void Venue::Settle() {
    const auto isReachable = [](Guest& guest) {
        return guest.client.IsRunning() && !guest.client.Line().cut && guest->IsConnected() &&
               !guest->IsOffline();
    };
    // A guest that is stopped, cut off, disconnected or offline counts as answered, or it would
    // hold up the rest until the limit.
    const auto hasAnswer = [&](Guest& guest) { return !isReachable(guest) || !guest.friends.empty(); };
    // A lookup is answered in order with everything else. After one round the service has all that was sent,
    // and after the second everybody has what it relayed.
    for (int round = 0; round < 2; ++round) {
        // An answer left from the first round would otherwise end the second at once.
        for (Guest& guest : guests_) guest.friends.clear();
        Await(
            [&] {
                for (Guest& guest : guests_) {
                    if (!hasAnswer(guest)) guest->FindFriends({"nobody"});
                }
                return std::ranges::all_of(guests_, hasAnswer);
            },
            60s);
    }
}

}  // namespace railhead::test
