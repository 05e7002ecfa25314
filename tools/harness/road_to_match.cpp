#include "harness/road_to_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "content/match/player/operators.h"
#include "content/registry.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/secondary_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/data_extensions.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/room_keys.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "game/modes/flags/flag.h"
#include "game/modes/flags/flag_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/results/game_over.h"
#include "game/weapons/sentries/sentry_gun_manager.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "harness/straight_to_map.h"
#include "online/rooms/rooms_client.h"

namespace railhead::harness {
namespace {

constexpr int kTeamSize = 3;
constexpr char kVoiceQuestion[] = "Voice chat";
/// For the connection to the rooms after the menu has shown.
constexpr auto kPlayLimit = std::chrono::seconds(30);
/// How far a hand pushes a stick from its centre, in pixels, and how often it looks again, in frames.
constexpr float kStickReach = 150;
constexpr int kSteerEvery = 6;
/// A hand sees opponents this near, in units: about as far as the camera shows around the avatar.
constexpr float kSightRange = 14;
/// It holds fire only this near, a little beyond the reach of the rifle, as a person soon learns to.
constexpr float kFireRange = 8.5f;
/// A hand that follows a way on the ground heads for its next corner beyond this, in units.
constexpr float kNextCorner = 0.6f;
/// A person takes this long, in seconds, to turn toward an opponent that has come into sight.
constexpr float kShortestReaction = 0.5f;
constexpr float kLongestReaction = 1.0f;
/// The thumb is off by up to this many radians either side, and corrects itself this often, in seconds.
constexpr float kAimError = 0.6f;
constexpr float kAimCorrection = 0.4f;
/// A bot whose move stick is held all along and that stays this near one spot, in units, for this long is
/// stuck, unless it has an opponent this near to fight: the scan of every kind of bot reaches about as far.
/// One that runs into a wall shakes on the spot; one that walks goes farther than this in a second, and one
/// that has arrived lets go of the stick.
constexpr float kStuckReach = 0.75f;
constexpr float kFightRange = 8;
constexpr auto kStuckTime = std::chrono::seconds(6);

/// The unlock levels of the menu's picker, and how each weapon is fired.
constexpr Pick kOperatorPicks[] = {
    {"AssaultRifle", 1, Trigger::Hold},
    {"Shotgun", 2, Trigger::Release},
    {"GrenadeLauncher", 3, Trigger::Lob},
    {"Flamethrower", 5, Trigger::Hold},
    {"Bow", 6, Trigger::Release},
    {"StickyGrenadeLauncher", 7, Trigger::Detonate},
    {"RocketLauncher", 8, Trigger::Straight},
    {"Minigun", 11, Trigger::Hold},
    {"Buttercup", 12, Trigger::Hold},
    {"Autobow", 14, Trigger::Hold},
    {"Bulldog", 16, Trigger::Release},
    {"AK47", 18, Trigger::Hold},
    {"SentryLauncher", 20, Trigger::Lob},
};
constexpr Pick kTacticalPicks[] = {
    {"TacticalShield", 1}, {"Melee", 4}, {"SentryGun", 10}, {"MiniReplenisher", 15}};
/// The tactical items whose use the hand knows.
constexpr std::array<std::string_view, 4> kTacticalInHand{"TacticalShield", "Melee", "SentryGun",
                                                          "MiniReplenisher"};
/// What it puts down, with the button that places it wherever its preview stands.
constexpr std::pair<std::string_view, const char*> kPlaced[] = {
    {"SentryGun", "PlaceSentryButton"}, {"MiniReplenisher", "PlaceReplenisherButton"}};

/// A released shot is lined up this long, in seconds, and the finger rests this long before the next.
constexpr float kReleaseAim = 0.4f;
constexpr float kReleaseRest = 0.15f;
/// A lob's drag, in pixels: this much, and this much more for every unit of range, up to the longest. The
/// launchers read their speed and their pitch from it. Measured over six seeds, 12 a unit lands about half as
/// much again as 6 or 22, and nearly twice as much as 35.
constexpr float kShortestDrag = 120;
constexpr float kDragPerUnit = 12;
constexpr float kLongestDrag = 300;
/// A rocket flies straight, whatever the range; a long drag lifts the muzzle off the ground before the
/// avatar: over six seeds 200 to 300 pixels deal half as much again as 60 or 120.
constexpr float kStraightDrag = 250;
/// Sticky grenades go off this long after the latest, in seconds, or once this many are out.
constexpr float kStickyWait = 0.8f;
constexpr int kStickyBatch = 3;
/// The shield goes up at a hit and stays up this long, in seconds.
constexpr float kShieldHold = 1.0f;
/// It swings the pick at an opponent this near, in units.
constexpr float kMeleeReach = 1.8f;
/// A preview that stands blocked this long, in seconds, is placed with the place button where it stands (the
/// turret goes down anyway, the station waits for a clear spot); and
/// it looks this long at what a press of its own has done before it presses again.
constexpr float kBlockedPatience = 1.5f;
constexpr float kPressRest = 0.5f;
/// The fingers: each has its own id.
constexpr int kMoveFinger = 0;
constexpr int kLookFinger = 1;
constexpr int kShieldFinger = 2;
constexpr int kTapFinger = 3;

const Pick* FindPick(std::span<const Pick> picks, std::string_view name) {
    const auto found = std::ranges::find(picks, name, &Pick::name);
    return found == picks.end() ? nullptr : &*found;
}

std::string Names(std::span<const Pick> picks) {
    std::string names;
    for (const Pick& pick : picks) names += fmt::format("{}{}", names.empty() ? "" : ", ", pick.name);
    return names;
}

/// The scenes that come before a map. Whatever else is active is a map.
constexpr std::array<std::string_view, 6> kFrontEnd{scenes::kStartup, scenes::kLanguage,    scenes::kPreload,
                                                    scenes::kLogin,   scenes::kMatchMaking, scenes::kPromo};

ClusterSettings StageOf(const RoadSettings& settings) {
    return {.seed = settings.seed,
            .registry = GameRegistry(),
            .line = settings.line,
            .logSink = settings.logSink,
            .hostThread = settings.hostThread};
}

/// The button is there to be pressed: shown, in view and not covered.
bool CanPress(GameClient& player, const Ref<ui::Button>& button) {
    return player.Do([&] {
        return button && button->interactable && player.GetRuntime().Use<ui::Interface>().CanReach(*button);
    });
}

/// The first Play asks whether the microphone may be used; the hand says yes, as most people do.
void AnswerVoiceQuestion(GameClient& player) {
    const bool asked = player.Do([] {
        const PopUpManager* popUp = PopUpManager::instance.Get();
        return popUp && popUp->isPopupActive() && popUp->heading->GetText() == kVoiceQuestion;
    });
    if (asked) player.Ui().Press("PopUp/Confirm");
}

}  // namespace

std::span<const Pick> OperatorPicks() {
    return kOperatorPicks;
}

std::span<const Pick> TacticalPicks() {
    return kTacticalPicks;
}

std::string OperatorUnavailable(std::string_view name) {
    if (!FindPick(kOperatorPicks, name))
        return fmt::format("there is no operator {}; the operators are {}", name, Names(kOperatorPicks));
    const auto built = Operators();
    if (std::ranges::find(built, name, [](const OperatorKit& kit) { return std::string_view(kit.name); }) ==
        built.end())
        return fmt::format("the operator {} is not in the game yet", name);
    return {};
}

std::string TacticalUnavailable(std::string_view name) {
    if (!FindPick(kTacticalPicks, name))
        return fmt::format("there is no tactical item {}; the items are {}", name, Names(kTacticalPicks));
    if (std::ranges::find(kTacticalInHand, name) == kTacticalInHand.end())
        return fmt::format("the tactical item {} cannot be placed yet", name);
    return {};
}

RoadToMatch::RoadToMatch(RoadSettings settings)
    : settings_(std::move(settings)), game_(StageOf(settings_)), choices_(settings_.seed) {}

void RoadToMatch::ToMenu() {
    // Launched first, so that a report names them all wherever one got stuck.
    for (int i = 0; i < settings_.players; ++i) {
        players_.push_back(&game_.Launch({.account = AccountOf(static_cast<std::size_t>(i))}));
    }
    if (settings_.bots > 0) bots_ = game_.AddBots(settings_.bots);
    for (GameClient* player : players_) player->PassLanguageScreen();
    for (GameClient* player : players_) player->GoToMenu();
}

void RoadToMatch::PressPlay(bool together) {
    const auto playButton = [](GameClient& player) {
        return player.Do(
            [] { return MatchMaking::instance ? MatchMaking::instance->playButton : Ref<ui::Button>(); });
    };
    // Play waits for the connection to the rooms, and a person waits for Play. The bots have long been
    // searching when a person comes to play.
    const auto searching = [](Client* bot) {
        return bot->IsRunning() && bot->Do([] {
            const MatchMaking* matchMaking = MatchMaking::instance.Get();
            return BotsManager::instance && BotsManager::instance->isBot && matchMaking &&
                   matchMaking->dialogPanel && matchMaking->dialogPanel->IsActive() && !Rooms().InRoom();
        });
    };
    const auto ready = [&] {
        return std::ranges::all_of(bots_, searching) &&
               std::ranges::all_of(
                   players_, [&](GameClient* player) { return CanPress(*player, playButton(*player)); });
    };
    if (!game_.RunUntil(ready, kPlayLimit)) {
        for (Client* bot : bots_) {
            if (!searching(bot)) throw UiError(fmt::format("{} has not started its search", bot->Name()));
        }
        for (GameClient* player : players_) {
            if (!CanPress(*player, playButton(*player)))
                throw UiError(fmt::format("{}'s Play button is not there to press; the toast says \"{}\"",
                                          player->Name(), player->Toast()));
        }
    }
    firstPlay_ = game_.Now();
    full_.reset();
    spawned_.reset();
    map_.clear();
    if (!together) {
        for (GameClient* player : players_) {
            player->Ui().Press(*playButton(*player));
            AnswerVoiceQuestion(*player);
        }
        return;
    }
    // Drivers that leave the frames to us, so that every finger goes down in one frame and up in the next.
    std::vector<std::pair<UiDriver, Vec2>> fingers;
    for (GameClient* player : players_) {
        UiDriver quiet(player->GetRuntime(), [] {});
        const Vec2 middle = playButton(*player)->ScreenRect().Centre();
        quiet.Down(middle);
        fingers.emplace_back(std::move(quiet), middle);
    }
    game_.Step();
    for (auto& [quiet, middle] : fingers) quiet.Up(middle);
    game_.Step();
    for (GameClient* player : players_) AnswerVoiceQuestion(*player);
}

bool RoadToMatch::IsRoomFull(GameClient& player) {
    return player.Do([&] {
        RoomsClient& rooms = player.GetRuntime().Use<RoomsClient>();
        const Room& room = rooms.CurrentRoom();
        return rooms.InRoom() && room.MaxPlayers() > 0 && room.PlayerCount() == room.MaxPlayers();
    });
}

bool RoadToMatch::AwaitFullRoom(Duration limit) {
    if (players_.empty()) return false;
    GameClient& first = *players_.front();
    if (!game_.RunUntil([&] { return IsRoomFull(first) || IsInMap(first.Device()); }, limit)) return false;
    if (!full_) full_ = game_.Now();
    return true;
}

bool RoadToMatch::Vote(GameClient& player) {
    const auto options = player.Do([]() -> std::vector<Ref<MapUI>> {
        const MapVotingManager* vote = MapVotingManager::instance.Get();
        if (!vote || !vote->mapVoting || !vote->mapVoting->IsActive()) return {};
        return {vote->mapSelection01, vote->mapSelection02};
    });
    if (options.size() != 2 || !options[0] || !options[1]) return false;
    if (!CanPress(player, options[0]->mapObj) || !CanPress(player, options[1]->mapObj)) return false;

    const auto wanted = std::ranges::find_if(options, [&](const Ref<MapUI>& option) {
        return !settings_.map.empty() && option->SceneName() == settings_.map;
    });
    const MapUI& choice = wanted != options.end() ? **wanted : *options[choices_.Range(0, 2)];
    player.Ui().Press(*choice.mapObj);
    return true;
}

bool RoadToMatch::SwayBotVote(Client& bot) {
    return bot.Do([&] {
        MapVotingManager* vote = MapVotingManager::instance.Get();
        if (!vote || !vote->mapVoting || !vote->mapVoting->IsActive() || vote->currentVote.empty())
            return false;
        for (const auto& [option, key] : {std::pair{vote->mapSelection01, room_keys::kVotes1},
                                          std::pair{vote->mapSelection02, room_keys::kVotes2}}) {
            if (option && option->SceneName() == settings_.map && vote->currentVote != key)
                vote->VoteForMap(key);
        }
        return true;
    });
}

bool RoadToMatch::VoteAndAwaitMap(Duration limit) {
    std::vector<bool> voted(players_.size(), false);
    std::vector<bool> swayed(bots_.size(), settings_.map.empty());
    const auto allInMap = [&] {
        for (std::size_t i = 0; i < players_.size(); ++i) {
            if (!voted[i] && !IsInMap(players_[i]->Device())) voted[i] = Vote(*players_[i]);
        }
        // Once a bot has cast its own vote, it is turned to the map asked for.
        for (std::size_t i = 0; i < bots_.size(); ++i) {
            if (!swayed[i] && bots_[i]->IsRunning() && !IsInMap(*bots_[i]))
                swayed[i] = SwayBotVote(*bots_[i]);
        }
        return std::ranges::all_of(players_, [&](GameClient* player) { return IsInMap(player->Device()); });
    };
    if (!game_.RunUntil(allInMap, limit)) return false;
    if (!full_) full_ = game_.Now();
    if (!players_.empty()) map_ = players_.front()->SceneName();
    return true;
}

bool RoadToMatch::StartInMap(Duration limit) {
    try {
        harness::StartInMap(game_, players_, settings_.map, {}, limit);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
    straight_ = true;
    map_ = players_.empty() ? "" : players_.front()->SceneName();
    if (!spawned_) spawned_ = game_.Now();
    if (settings_.pickAtSpawn) {
        for (std::size_t i = 0; i < players_.size(); ++i) Equip(i);
    }
    return true;
}

std::optional<RoadToMatch::Duration> RoadToMatch::PlayToFull() const {
    if (!firstPlay_ || !full_) return std::nullopt;
    return *full_ - *firstPlay_;
}

bool RoadToMatch::IsInMap(Client& device) {
    return device.Do([&] {
        const Scenes& scenes = device.GetRuntime().GetScenes();
        return !scenes.IsLoading() && std::ranges::find(kFrontEnd, scenes.Active().Name()) == kFrontEnd.end();
    });
}

ClientView RoadToMatch::Look(GameClient& player) {
    ClientView view{.name = player.Name()};
    if (!player.Device().IsRunning()) return view;
    view.scene = player.SceneName();
    player.Do([&] {
        RoomsClient& rooms = player.GetRuntime().Use<RoomsClient>();
        if (!rooms.InRoom()) return;
        view.room = rooms.CurrentRoom().Name();
        view.team = rooms.LocalPlayer().GetTeam();
        for (const Ref<RoomPlayer>& member : rooms.CurrentRoom().Players())
            view.teams.emplace_back(member->Actor(), member->GetTeam());
    });
    return view;
}

bool RoadToMatch::Agree() {
    if (players_.empty()) return false;
    const ClientView first = Look(*players_.front());
    const auto inTeam = [&](Team team) {
        return std::ranges::count_if(first.teams,
                                     [team](const auto& member) { return member.second == team; });
    };
    // A room that the search filled is three against three; one started straight in its map has whoever came.
    if (!straight_ && (inTeam(Team::Blue) != kTeamSize || inTeam(Team::Red) != kTeamSize)) return false;
    return std::ranges::all_of(players_, [&](GameClient* player) {
        const ClientView view = Look(*player);
        return IsInMap(player->Device()) && view.scene == first.scene && view.room == first.room &&
               view.teams == first.teams;
    });
}

std::vector<Client*> RoadToMatch::Devices() {
    std::vector<Client*> devices;
    for (GameClient* player : players_) devices.push_back(&player->Device());
    devices.insert(devices.end(), bots_.begin(), bots_.end());
    return devices;
}

bool RoadToMatch::AwaitSpawn(Duration limit) {
    const auto hasAvatar = [](Client* device) {
        return device->IsRunning() &&
               device->Do([] { return GameManager::instance && GameManager::instance->localPlayer; });
    };
    const std::vector<Client*> devices = Devices();
    if (!game_.RunUntil([&] { return std::ranges::all_of(devices, hasAvatar); }, limit)) return false;
    if (!spawned_) spawned_ = game_.Now();
    if (settings_.pickAtSpawn) {
        for (std::size_t i = 0; i < players_.size(); ++i) Equip(i);
    }
    return true;
}

PreparedAccount RoadToMatch::AccountOf(std::size_t index) const {
    PreparedAccount account = settings_.account;
    if (index < settings_.operators.size()) {
        if (const Pick* pick = FindPick(kOperatorPicks, settings_.operators[index]))
            account.level = std::max(account.level, pick->level);
    }
    if (const Pick* pick = FindPick(kTacticalPicks, settings_.tactical))
        account.level = std::max(account.level, pick->level);
    return account;
}

void RoadToMatch::Equip(std::size_t index) {
    GameClient& player = *players_[index];
    const std::string wanted = index < settings_.operators.size() ? settings_.operators[index] : "";
    // The match opens the operator picker, which stays until an operator is picked; its page leads to the
    // tactical items, and picking an operator closes it.
    if (!settings_.tactical.empty()) {
        player.Ui().Press("WeaponSelection/TacticalButton");
        player.Ui().Press(fmt::format("TacticalSelection/{}", settings_.tactical));
    }
    player.Ui().Press(
        fmt::format("WeaponSelection/{}", wanted.empty() ? GameManager::kDefaultOperator : wanted));
    const std::string took = player.Do([] {
        return SecondaryManager::instance
                   ? std::string(SecondaryManager::Name(SecondaryManager::instance->secondaryWeapon))
                   : std::string();
    });
    if (!settings_.tactical.empty() && took != settings_.tactical)
        throw UiError(fmt::format("{} asked for {} and holds {}", player.Name(), settings_.tactical, took));
}

namespace {

int CountObjects(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += CountObjects(*child);
    return count;
}

/// Every object of the loaded scenes, active or not.
int CountObjects(const Scenes& scenes) {
    int count = 0;
    for (const auto& scene : scenes.All()) {
        for (const Object* root : scene->Roots()) count += CountObjects(*root);
    }
    return count;
}

}  // namespace

void RoadToMatch::TallyObjects(Client& device, ClientEnd& end) {
    if (!device.IsRunning() || !end.result.empty()) return;
    device.Do([&] {
        if (!GameManager::instance || !GameManager::instance->localPlayerManager) return;
        const int objects = CountObjects(device.GetRuntime().GetScenes());
        if (end.objectsAtMinute == 0 && game_.Now() - playStart_ >= std::chrono::minutes(1))
            end.objectsAtMinute = objects;
        end.objectsPeak = std::max(end.objectsPeak, objects);
    });
}

void RoadToMatch::Watch(Client& device, ClientEnd& end) {
    end.gone = !device.IsRunning();
    if (end.gone) return;
    device.Do([&] {
        if (PlayFabManager::instance) end.accountId = PlayFabManager::instance->PlayFabId;
        const Scenes& scenes = device.GetRuntime().GetScenes();
        end.scene = scenes.IsLoading() ? "" : scenes.Active().Name();
        if (!end.result.empty() && end.scene == scenes::kMatchMaking) end.back = true;
        if (GameManager::instance && GameManager::instance->localPlayerManager)
            end.operatorName = GameManager::instance->localPlayerManager->playerWeapon;
        // The figures of the match go with its scene.
        if (LocalPlayerData::instance && !end.back) end.damage = LocalPlayerData::instance->GetDamageDealt();
        const bool ultimateOn = UltimateManager::instance && UltimateManager::instance->isUltimateActive;
        if (ultimateOn && !end.ultimateOn) ++end.ultimates;
        end.ultimateOn = ultimateOn;
        RoomsClient& rooms = device.GetRuntime().Use<RoomsClient>();
        if (!rooms.InRoom() || end.back) return;
        const Room& room = rooms.CurrentRoom();
        end.team = rooms.LocalPlayer().GetTeam();
        end.name = rooms.LocalPlayer().Nickname();
        std::optional<std::string> winner = room.Property<std::string>(kWinnerProperty);
        // The flag mode keeps its result to each client.
        if (const FlagManager* flags = FlagManager::Instance.Get(); !winner && flags && flags->HasEnded())
            winner = flags->Result();
        if (!winner) return;
        end.result = *winner == kDraw ? "Draw" : *winner;
        end.board.clear();
        for (const Ref<RoomPlayer>& member : room.Players()) {
            end.board.push_back({.name = member->Nickname(),
                                 .kills = DataExtensions::GetKills(*member),
                                 .deaths = DataExtensions::GetDeaths(*member),
                                 .assists = DataExtensions::GetAssists(*member)});
        }
        std::ranges::sort(end.board, {}, &Standing::name);
    });
}

namespace {

protocol::Time SecondsOf(float seconds) {
    return std::chrono::duration_cast<protocol::Time>(std::chrono::duration<float>(seconds));
}

/// Where a hand's flag errand leads once the match has started: home with the other side's flag; else to its
/// own flag where it lies off its stand, to return it; else to the other side's flag wherever it lies; else
/// home, to meet a team-mate who carries it. The way follows the walkable ground, as a person who knows the
/// map runs it.
struct FlagErrand {
    std::optional<Vec3> way;
    bool carrying = false;
};

FlagErrand FlagErrandOf(const FlagManager& flags, Vec3 from) {
    const Team local = Rooms().LocalPlayer().GetTeam();
    const std::string team(TeamName(local));
    const Ref<Flag> theirs = flags.GetFlagPickup(team);
    const Ref<Flag> ours = local == Team::Blue ? flags.blueFlagPickup : flags.redFlagPickup;
    const Ref<Object> home = local == Team::Blue ? flags.blueFlagZone : flags.redFlagZone;
    // A flag touched before the start counts for nothing, and so the hand waits for it at home.
    if (!theirs || !ours || !home || !flags.isActive) return {};
    FlagErrand errand{.carrying = flags.GetFlagHolder(team) == Rooms().LocalPlayer().Nickname()};
    Vec3 goal = home->Position();
    if (!errand.carrying && !ours->isPickedUp && !ours->OnZone()) {
        goal = ours->GetObject().Position();
    } else if (!errand.carrying && !theirs->isPickedUp) {
        goal = theirs->GetObject().Position();
    }
    errand.way = Flat(goal - from);
    for (const Vec3 corner : Use<Navigation>().FindPath(from, goal).corners) {
        if (glm::length(Flat(corner - from)) > kNextCorner) {
            errand.way = Flat(corner - from);
            break;
        }
    }
    return errand;
}

/// Turns a way on the ground by `angle` radians.
Vec3 Turned(Vec3 way, float angle) {
    return {way.x * std::cos(angle) - way.z * std::sin(angle), 0,
            way.x * std::sin(angle) + way.z * std::cos(angle)};
}

}  // namespace

void RoadToMatch::Steer(std::size_t index) {
    GameClient& player = *players_[index];
    Hand& hand = hands_[index];
    UiDriver fingers(player.GetRuntime(), [] {});
    struct Aims {
        /// The way to the cart, or in the flag mode to where the hand's flag errand leads.
        std::optional<Vec3> cart;
        /// It carries the other side's flag, and so runs home rather than fight.
        bool carrying = false;
        std::optional<Vec3> opponent;
        int opponentActor = 0;
        /// Red looks at the map from the other end, and so its sticks point the other way.
        bool inverted = false;
        int health = 0;
        bool ultimateReady = false;
        /// Its own placement preview, and whether the preview's spot is clear.
        bool previewShown = false;
        bool previewClear = false;
        /// What it has put down and still stands.
        Ref<Object> placed;
    };
    // The tap of the previous look ends first: a button acts as the finger leaves it.
    if (hand.tapping) fingers.Up(*hand.tapping, kTapFinger);
    hand.tapping.reset();
    const bool decided = !ends_[index].result.empty();
    const Aims aims = decided ? Aims{} : player.Do([]() -> Aims {
        const GameManager* manager = GameManager::instance.Get();
        if (!manager || !manager->localPlayer || !manager->localPlayerManager) return {};
        const PlayerManager& own = *manager->localPlayerManager;
        if (own.playerHealth && own.playerHealth->dead) return {};
        const Vec3 from = manager->localPlayer->Position();
        Aims aims{.inverted = own.playerMove && own.playerMove->invert,
                  .health = own.playerHealth ? own.playerHealth->currentHealth : 0};
        const UltimateManager* ultimate = UltimateManager::instance.Get();
        aims.ultimateReady = ultimate && ultimate->ultimateButton && ultimate->ultimateButton->interactable;
        if (const SecondaryManager* secondary = SecondaryManager::instance.Get()) {
            if (const Ref<SentryGunManager> sentries = secondary->sentryGunManager;
                own.sentryBlueprint && sentries) {
                aims.previewShown = true;
                aims.previewClear = sentries->onGround;
            }
            if (const Ref<MiniReplenisherManager> stations = secondary->miniReplenisherManager;
                own.replenisherBlueprint && stations) {
                aims.previewShown = true;
                aims.previewClear = stations->onGround;
            }
            if (secondary->secondaryWeapon == SecondaryWeapon::SentryGun && secondary->sentryGunManager)
                aims.placed = secondary->sentryGunManager->localSentry;
            if (secondary->secondaryWeapon == SecondaryWeapon::MiniReplenisher &&
                secondary->miniReplenisherManager)
                aims.placed = secondary->miniReplenisherManager->localReplenisher;
        }
        if (const Ref<PayloadManager> cart = Runtime::Current().Find<PayloadManager>())
            aims.cart = Flat(cart->GetObject().Position() - from);
        if (const FlagManager* flags = FlagManager::Instance.Get()) {
            const FlagErrand errand = FlagErrandOf(*flags, from);
            aims.cart = errand.way;
            aims.carrying = errand.carrying;
        }
        float nearest = kSightRange;
        for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
            if (avatar->playerTeam == own.playerTeam || avatar->playerTeam == Team::None) continue;
            if (avatar->playerHealth && avatar->playerHealth->dead) continue;
            const Vec3 way = Flat(avatar->GetObject().Position() - from);
            if (glm::length(way) < nearest) {
                nearest = glm::length(way);
                aims.opponent = way;
                aims.opponentActor = avatar->playerID;
            }
        }
        return aims;
    });
    const protocol::Time now = game_.Now();
    if (aims.opponentActor != hand.watched) {
        hand.watched = aims.opponentActor;
        hand.noticed = now + SecondsOf(choices_.Range(kShortestReaction, kLongestReaction));
    }
    if (now >= hand.corrected) {
        hand.aimError = choices_.Range(-kAimError, kAimError);
        hand.corrected = now + SecondsOf(kAimCorrection);
    }
    const bool noticed = aims.opponent && now >= hand.noticed;
    const auto lift = [&](std::optional<Vec2>& finger, int id) {
        if (finger) fingers.Up(*finger, id);
        finger.reset();
    };
    const auto hold = [&](std::optional<Vec2>& finger, const char* stick, int id, std::optional<Vec3> way,
                          float reach = kStickReach) {
        if (!way || glm::length(*way) < 0.5f || !fingers.IsVisible(stick)) return lift(finger, id);
        const Vec2 centre = fingers.Find<ui::Widget>(std::string(stick) + "/Base").ScreenRect().Centre();
        const Vec3 unit = Normalized(*way) * (aims.inverted ? -1.0f : 1.0f);
        const Vec2 to = centre + Vec2(unit.x, unit.z) * reach;
        if (!finger) fingers.Down(centre, id);
        fingers.Move(to, id);
        finger = to;
    };
    const auto tap = [&](const char* button) {
        if (hand.tapping || !fingers.IsVisible(button)) return false;
        const Vec2 middle = fingers.Find<ui::Widget>(button).ScreenRect().Centre();
        fingers.Down(middle, kTapFinger);
        hand.tapping = middle;
        return true;
    };
    // Closer to an opponent it has noticed, then firing at it from within reach; otherwise to the cart.
    const bool inReach = noticed && glm::length(*aims.opponent) < kFireRange;
    const bool closing = noticed && !inReach && !aims.carrying;
    hold(hand.moving, "MoveStick", kMoveFinger, closing ? aims.opponent : aims.cart);

    // Shot at, it raises the shield for a moment, and fires again once it is down.
    const bool hit = aims.health > 0 && aims.health < hand.health;
    // Back from the dead, it puts down a fresh one, as a person does on the way out of the base.
    if (hand.health == 0 && aims.health > 0) hand.replace = true;
    hand.health = aims.health;
    if (aims.placed && aims.placed != hand.placed) ++ends_[index].placed;
    hand.placed = aims.placed;
    if (hit && !hand.shielding && fingers.IsVisible("ShieldButton")) {
        const Vec2 middle = fingers.Find<ui::Widget>("ShieldButton").ScreenRect().Centre();
        fingers.Down(middle, kShieldFinger);
        hand.shielding = middle;
        hand.lowered = now + SecondsOf(kShieldHold);
    }
    if (hand.shielding && (now >= hand.lowered || aims.health == 0)) lift(hand.shielding, kShieldFinger);

    const std::optional<Vec3> aim = inReach && !hand.shielding
                                        ? std::optional<Vec3>(Turned(*aims.opponent, hand.aimError))
                                        : std::nullopt;
    if (hand.trigger == Trigger::Hold) {
        hold(hand.looking, "LookStick", kLookFinger, aim);
    } else if (!aim) {
        // Let go with nothing lined up: a person lifts the thumb and the shot goes where it last pointed.
        lift(hand.looking, kLookFinger);
    } else if (hand.looking && now - hand.aimedAt >= SecondsOf(kReleaseAim)) {
        lift(hand.looking, kLookFinger);
        hand.rested = now + SecondsOf(kReleaseRest);
        ++hand.outstanding;
        hand.launched = now;
    } else if (hand.looking || now >= hand.rested) {
        if (!hand.looking) hand.aimedAt = now;
        const float range = glm::length(*aims.opponent);
        const float reach =
            hand.trigger == Trigger::Release ? kStickReach
            : hand.trigger == Trigger::Straight
                ? kStraightDrag
                : std::clamp(kShortestDrag + range * kDragPerUnit, kShortestDrag, kLongestDrag);
        hold(hand.looking, "LookStick", kLookFinger, aim, reach);
    }

    // One button at a time: the ultimate with an opponent in sight, the pick at arm's length, and the
    // sticky grenades once they have had time to land or enough are out.
    if (aims.health == 0) return;
    if (noticed && aims.ultimateReady && tap("UltimateButton")) return;
    if (hand.melee && noticed && glm::length(*aims.opponent) < kMeleeReach && tap("TacticalButton")) return;
    // The first press shows the preview and the second places it where it stands clear; a preview that
    // stays blocked goes down with the place button.
    if (hand.placeButton && now >= hand.pressed + SecondsOf(kPressRest)) {
        const bool blockedTooLong = now - hand.previewSince >= SecondsOf(kBlockedPatience);
        const bool pressed = aims.previewShown ? (aims.previewClear && tap("TacticalButton")) ||
                                                     (blockedTooLong && tap(hand.placeButton))
                                               : (hand.replace || !aims.placed) && tap("TacticalButton");
        if (pressed && !aims.previewShown) {
            hand.replace = false;
            hand.previewSince = now;
        }
        if (pressed) {
            hand.pressed = now;
            return;
        }
    }
    const bool settled = now - hand.launched >= SecondsOf(kStickyWait);
    if (hand.trigger == Trigger::Detonate && hand.outstanding > 0 &&
        (hand.outstanding >= kStickyBatch || (settled && noticed)) && tap("DetonateButton")) {
        hand.outstanding = 0;
    }
}

void RoadToMatch::WatchFooting(std::size_t bot) {
    struct Stance {
        /// Alive, free to move, with the move stick held and no opponent at hand.
        bool meansToMove = false;
        Vec3 at{};
    };
    Client& device = *bots_[bot];
    if (!device.IsRunning()) return;
    // A frozen client runs no frames, and so its bot goes nowhere by no fault of its own.
    const Stance stance = device.frozen ? Stance{} : device.Do([]() -> Stance {
        const GameManager* manager = GameManager::instance.Get();
        if (!manager || !manager->localPlayer || !manager->localPlayerManager) return {};
        const PlayerManager& own = *manager->localPlayerManager;
        const Ref<PlayerMove> move = own.playerMove;
        if (!move || move->disable || (own.playerHealth && own.playerHealth->dead)) return {};
        const Vec3 at = manager->localPlayer->Position();
        for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
            const bool opponent = avatar->playerTeam != own.playerTeam && avatar->playerTeam != Team::None;
            if (opponent && !(avatar->playerHealth && avatar->playerHealth->dead) &&
                glm::distance(Flat(avatar->GetObject().Position()), Flat(at)) < kFightRange) {
                return {.at = at};
            }
        }
        return {!IsZero(move->moveDirection) && move->maxSpeed > 0, at};
    });
    std::optional<Footing>& known = footings_[bot];
    const protocol::Time now = game_.Now();
    if (!stance.meansToMove || !known || glm::distance(Flat(stance.at), Flat(known->at)) > kStuckReach) {
        known = stance.meansToMove ? std::optional<Footing>({.at = stance.at, .since = now}) : std::nullopt;
        return;
    }
    Footing& footing = *known;
    if (now - footing.since < kStuckTime) return;
    if (!footing.spell) {
        footing.spell = stuck_.size();
        stuck_.push_back(
            {.name = ends_[players_.size() + bot].name, .at = footing.at, .since = footing.since});
    }
    stuck_[*footing.spell].length = now - footing.since;
}

bool RoadToMatch::PlayToEnd(Duration limit, const std::function<void()>& during) {
    const std::vector<Client*> devices = Devices();
    ends_.clear();
    for (std::size_t i = 0; i < devices.size(); ++i)
        ends_.push_back({.name = devices[i]->Name(), .bot = i >= players_.size()});
    for (std::size_t i = 0; i < players_.size(); ++i) ends_[i].name = players_[i]->Name();
    hands_.assign(players_.size(), {});
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Pick* pick =
            i < settings_.operators.size() ? FindPick(kOperatorPicks, settings_.operators[i]) : nullptr;
        hands_[i].trigger = pick ? pick->trigger : Trigger::Hold;
        hands_[i].melee = settings_.tactical == "Melee";
        for (const auto& [item, button] : kPlaced) {
            if (settings_.tactical == item) hands_[i].placeButton = button;
        }
    }
    footings_.assign(bots_.size(), std::nullopt);
    stuck_.clear();
    frames_.clear();
    bytesAtStart_ = BytesMoved();
    bytesAtResult_.reset();
    playStart_ = game_.Now();
    int frame = 0;
    const auto running = [&](std::size_t i) { return devices[i]->IsRunning(); };
    const auto done = [&] {
        if (during) during();
        if (frame++ % kSteerEvery == 0) {
            for (std::size_t i = 0; i < players_.size(); ++i) {
                if (running(i)) Steer(i);
            }
            for (std::size_t i = 0; i < bots_.size(); ++i) {
                if (ends_[players_.size() + i].result.empty()) WatchFooting(i);
            }
            for (std::size_t i = 0; i < devices.size(); ++i) TallyObjects(*devices[i], ends_[i]);
        }
        for (std::size_t i = 0; i < devices.size(); ++i) Watch(*devices[i], ends_[i]);
        const auto decided = [&](std::size_t i) { return !running(i) || !ends_[i].result.empty(); };
        const auto back = [&](std::size_t i) { return !running(i) || ends_[i].back; };
        const auto indices = std::views::iota(std::size_t{0}, devices.size());
        if (!bytesAtResult_ && std::ranges::all_of(indices, decided)) {
            bytesAtResult_ = BytesMoved();
            resultAt_ = game_.Now();
        }
        if (!players_.empty() && ends_.front().result.empty() && players_.front()->Device().IsRunning())
            frames_.push_back(players_.front()->Device().LastFrameCost().count());
        return std::ranges::all_of(indices, back);
    };
    return game_.RunUntil(done, limit);
}

bool RoadToMatch::EndsAgree() const {
    std::vector<const ClientEnd*> stayers;
    for (const ClientEnd& end : ends_) {
        if (!end.gone) stayers.push_back(&end);
    }
    if (stayers.empty()) return false;
    return std::ranges::all_of(stayers, [&](const ClientEnd* end) {
        return end->back && !end->result.empty() && end->result == stayers.front()->result &&
               end->board == stayers.front()->board;
    });
}

double RoadToMatch::FrameP99() const {
    if (frames_.empty()) return 0;
    std::vector<double> sorted = frames_;
    const auto rank = static_cast<std::ptrdiff_t>(static_cast<double>(sorted.size() - 1) * 0.99);
    std::ranges::nth_element(sorted, sorted.begin() + rank);
    return sorted[static_cast<std::size_t>(rank)];
}

std::uint64_t RoadToMatch::BytesMoved() {
    std::uint64_t bytes = 0;
    for (Client* device : Devices()) {
        if (!device->IsRunning()) continue;
        bytes +=
            device->BytesMoved(protocol::ServiceId::Rooms) + device->BytesMoved(protocol::ServiceId::Chat);
    }
    return bytes;
}

std::optional<double> RoadToMatch::BytesPerClientSecond() const {
    const Duration played = resultAt_ - playStart_;
    if (!bytesAtResult_ || ends_.empty() || played.count() <= 0) return std::nullopt;
    return static_cast<double>(*bytesAtResult_ - bytesAtStart_) / static_cast<double>(ends_.size()) /
           played.count();
}

}  // namespace railhead::harness
