#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "harness/game_client.h"
#include "online/rooms/team.h"

namespace railhead::harness {

/// How a hand works an operator's trigger, as the weapon is meant to be used.
enum class Trigger {
    /// An automatic gun fires while the aim stick is held.
    Hold,
    /// It fires as the aim stick is let go.
    Release,
    /// As `Release`, with a drag as long as the range asks for.
    Lob,
    /// As `Release`, with the same long drag at every range.
    Straight,
    /// As `Lob`, and its grenades wait for the detonate button.
    Detonate,
};

/// An operator that a hand can ask for, and what its account needs for it.
struct Pick {
    std::string_view name;
    /// The account's level that unlocks it.
    int level = 1;
    Trigger trigger = Trigger::Hold;
};

/// Every operator and every tactical item by name, built or not yet.
std::span<const Pick> OperatorPicks();
std::span<const Pick> TacticalPicks();
/// What stands in the way of a hand's picking it, in a line; empty when nothing does.
std::string OperatorUnavailable(std::string_view name);
std::string TacticalUnavailable(std::string_view name);

struct RoadSettings {
    std::uint64_t seed = 1;
    /// Ordinary accounts, each worked by a hand of its own.
    int players = 6;
    /// What each player's account holds before its first login.
    PreparedAccount account;
    /// Bot clients on the host's bot accounts, launched with the players; they play by themselves.
    int bots = 0;
    /// Each hand votes for it when the vote offers it; otherwise it votes as the seed says.
    std::string map;
    /// What each hand picks at its spawn, in the order of the players; a hand beyond the list keeps the
    /// default. Empty: the default for all. Each account is given the level for its picks.
    std::vector<std::string> operators;
    /// The tactical item of every hand; empty keeps the shield.
    std::string tactical;
    /// Whether the hands pick from the operator picker that the match opens at their spawn; without, the
    /// picker stays open for a test to work.
    bool pickAtSpawn = true;
    /// Every line starts out so, the accounts' requests included.
    protocol::LineFaults line;
    Logger::Sink logSink;
    /// As `ClusterSettings::hostThread`.
    bool hostThread = false;
};

/// What one client sees at a moment.
struct ClientView {
    std::string name;
    std::string scene;
    std::string room;
    /// Its own team.
    Team team = Team::None;
    /// Every player of its room by actor number.
    std::vector<std::pair<int, Team>> teams;
};

/// One row of the scoreboard as a client's room shows it.
struct Standing {
    std::string name;
    int kills = 0;
    int deaths = 0;
    int assists = 0;

    bool operator==(const Standing&) const = default;
};

/// A bot that meant to move and stayed where it was: alive, free to move, its move stick held, for a long
/// time.
struct StuckBot {
    std::string name;
    /// Where it stood, and from when on the play's clock.
    Vec3 at{};
    protocol::Time since{};
    /// How long it has stood there so far.
    protocol::Time length{};
};

/// How a match ended for one client, players and bots alike.
struct ClientEnd {
    /// Its nickname in the room, once it has been in one; until then its device's name.
    std::string name;
    /// The account it plays on, once it has logged in.
    std::string accountId;
    bool bot = false;
    Team team = Team::None;
    /// The operator of its avatar.
    std::string operatorName;
    /// Dealt to opponents over the match, as its own client counts it.
    float damage = 0;
    /// How often it set its ultimate off.
    int ultimates = 0;
    /// How often it put its turret or its station down.
    int placed = 0;
    /// Its ultimate is running at the latest look.
    bool ultimateOn = false;
    /// The objects of its scenes a minute into the match, when every avatar stands and the pools have met a
    /// fight, and the most at any look until the result: pools and effects that grow without bound show here.
    int objectsAtMinute = 0;
    int objectsPeak = 0;
    /// "Red", "Blue" or "Draw" once the room says who won.
    std::string result;
    /// Every player of the room by name, as this client last saw them in the room.
    std::vector<Standing> board;
    /// Back in the menu after the result.
    bool back = false;
    /// It stopped running before that, as a crash or a quit does.
    bool gone = false;
    std::string scene;
};

/// Players who go from launch, through the language, the login and the menu, to Play, the room, the map vote
/// and the loaded map, and then play the match to its end and back to the menu. Scripted hands do it all
/// through pointer events on the real buttons and sticks, and so each step fails where a person would be
/// stuck.
class RoadToMatch {
public:
    using Duration = Cluster::Duration;

    explicit RoadToMatch(RoadSettings settings);

    GameCluster& Game() { return game_; }
    const std::vector<GameClient*>& Players() const { return players_; }

    /// Launches every player and takes each to the menu as a new guest. They wait side by side.
    void ToMenu();
    /// Once every bot is searching, as a person finds them when they come to play: one after another, or,
    /// `together`, all in the same frame. Each press starts a new round: the measures below are its own.
    void PressPlay(bool together = false);
    /// False when the first player's room is not full after `limit`.
    [[nodiscard]] bool AwaitFullRoom(Duration limit = std::chrono::seconds(60));
    /// Each hand votes once the vote shows, and then every client loads a map. When the settings name a map,
    /// every bot's vote goes to it as well. False when one has not after `limit`.
    [[nodiscard]] bool VoteAndAwaitMap(Duration limit = std::chrono::seconds(60));

    /// Instead of the search and the vote: takes every player straight into the map of the settings, Blue and
    /// Red in turn, and each hand picks what the settings name for it. False when a client has no avatar of
    /// its own after `limit`.
    [[nodiscard]] bool StartInMap(Duration limit = std::chrono::seconds(60));
    /// False when a client has no avatar of its own after `limit`. Then each hand picks what the settings
    /// name for it.
    [[nodiscard]] bool AwaitSpawn(Duration limit = std::chrono::seconds(30));
    /// The hands play as people do until the match is decided and every client that still runs is back in the
    /// menu: they push the cart or carry the other side's flag home, and fight an opponent that comes into
    /// sight once they have noticed it, with an aim that wanders. `during`, if given, runs at every step.
    /// False when a client is not back after `limit`.
    [[nodiscard]] bool PlayToEnd(Duration limit = std::chrono::seconds(400),
                                 const std::function<void()>& during = {});
    /// The bots that stood stuck while the latest match was played, each spell once.
    const std::vector<StuckBot>& StuckBots() const { return stuck_; }
    /// The scene that the first player loaded; empty before.
    const std::string& MapPlayed() const { return map_; }
    /// Players first, then bots.
    const std::vector<ClientEnd>& Ends() const { return ends_; }
    /// Every client that still runs saw the same result and the same scoreboard.
    bool EndsAgree() const;
    /// The first player's longest frames in the latest play while it had its avatar, in seconds of real time.
    double FrameP99() const;
    /// Sealed bytes to and from the rooms and chat for each client and second, from the start of the play
    /// until every client knows the result; nothing before that.
    std::optional<double> BytesPerClientSecond() const;

    /// From the first press of Play to the first player's full room; nothing while it is not full.
    std::optional<Duration> PlayToFull() const;
    ClientView Look(GameClient& player);
    /// Every client is in the same map scene and sees the same room and teams, three against three.
    bool Agree();

private:
    bool IsInMap(Client& device);
    /// Turns a bot's vote to the map of the settings once it has voted. True once it has.
    bool SwayBotVote(Client& bot);
    bool IsRoomFull(GameClient& player);
    /// Presses one of the vote's options, if the vote shows.
    bool Vote(GameClient& player);
    std::vector<Client*> Devices();
    /// Summed over the players and bots, since their start.
    std::uint64_t BytesMoved();
    /// Notes what the client sees of the end of its match.
    void Watch(Client& device, ClientEnd& end);
    /// Counts the objects of its scenes while it plays the match.
    void TallyObjects(Client& device, ClientEnd& end);
    /// Moves the fingers of one hand toward the cart and the opponent it fights, or lifts them.
    void Steer(std::size_t index);
    /// The operator and tactical item of a player's hand, once it has its avatar.
    void Equip(std::size_t index);
    /// What a player's account needs before its first login.
    PreparedAccount AccountOf(std::size_t index) const;
    /// Notes a bot that has stood still with its move stick held for too long.
    void WatchFooting(std::size_t bot);

    RoadSettings settings_;
    GameCluster game_;
    Random choices_;
    std::vector<GameClient*> players_;
    std::optional<protocol::Time> firstPlay_;
    std::optional<protocol::Time> full_;
    std::optional<protocol::Time> spawned_;
    std::vector<Client*> bots_;
    std::string map_;
    /// The players came straight into the map, without the search.
    bool straight_ = false;
    std::vector<ClientEnd> ends_;
    struct Hand {
        /// Where its move and look fingers are down.
        std::optional<Vec2> moving;
        std::optional<Vec2> looking;
        /// The opponent in its sight, and when it will have noticed it.
        int watched = 0;
        protocol::Time noticed{};
        /// How far its aim is off, in radians, until it corrects it.
        float aimError = 0;
        protocol::Time corrected{};
        Trigger trigger = Trigger::Hold;
        bool melee = false;
        /// The place button of the item it puts down, if it has one.
        const char* placeButton = nullptr;
        /// When it last showed the preview and last pressed to place, and whether it will put down a fresh
        /// one.
        protocol::Time previewSince{};
        protocol::Time pressed{};
        bool replace = false;
        /// What it had put down at its latest look.
        Ref<Object> placed;
        /// When its look finger went down for the shot it lines up, and when it may go down again.
        protocol::Time aimedAt{};
        protocol::Time rested{};
        /// A button it taps: the finger is lifted at its next look.
        std::optional<Vec2> tapping;
        /// The shield's finger while it holds the shield up, and until when it does.
        std::optional<Vec2> shielding;
        protocol::Time lowered{};
        /// Its avatar's health at the latest look; a drop means it is shot at.
        int health = 0;
        /// Sticky grenades out since it last set them off, and when it launched the latest.
        int outstanding = 0;
        protocol::Time launched{};
    };
    struct Footing {
        /// Where it stood when it last got away, and since when it has stayed near.
        Vec3 at{};
        protocol::Time since{};
        /// Its place in `stuck_` once it has stood too long.
        std::optional<std::size_t> spell;
    };
    std::vector<Hand> hands_;
    /// Each bot's, while it holds its move stick.
    std::vector<std::optional<Footing>> footings_;
    std::vector<StuckBot> stuck_;
    std::vector<double> frames_;
    std::uint64_t bytesAtStart_ = 0;
    std::optional<std::uint64_t> bytesAtResult_;
    protocol::Time playStart_{};
    protocol::Time resultAt_{};
};

}  // namespace railhead::harness
