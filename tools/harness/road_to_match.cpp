#include "harness/road_to_match.h"

#include <algorithm>
#include <array>

#include "content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead::harness {
namespace {

constexpr int kTeamSize = 3;
constexpr char kVoiceQuestion[] = "Voice chat";
/// For the connection to the rooms after the menu has shown.
constexpr auto kPlayLimit = std::chrono::seconds(30);

/// The scenes that come before a map. Whatever else is active is a map.
constexpr std::array<std::string_view, 6> kFrontEnd{scenes::kStartup, scenes::kLanguage,    scenes::kPreload,
                                                    scenes::kLogin,   scenes::kMatchMaking, scenes::kPromo};

ClusterSettings StageOf(const RoadSettings& settings) {
    return {.seed = settings.seed,
            .registry = GameRegistry(),
            .line = settings.line,
            .logSink = settings.logSink};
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

RoadToMatch::RoadToMatch(RoadSettings settings)
    : settings_(std::move(settings)), game_(StageOf(settings_)), choices_(settings_.seed) {}

void RoadToMatch::ToMenu() {
    // Launched first, so that a report names them all wherever one got stuck.
    for (int i = 0; i < settings_.players; ++i) players_.push_back(&game_.Launch());
    for (GameClient* player : players_) player->PassLanguageScreen();
    for (GameClient* player : players_) player->GoToMenu();
}

void RoadToMatch::PressPlay(bool together) {
    const auto playButton = [](GameClient& player) {
        return player.Do(
            [] { return MatchMaking::instance ? MatchMaking::instance->playButton : Ref<ui::Button>(); });
    };
    // Play waits for the connection to the rooms, and a person waits for Play.
    const auto ready = [&] {
        return std::ranges::all_of(
            players_, [&](GameClient* player) { return CanPress(*player, playButton(*player)); });
    };
    if (!game_.RunUntil(ready, kPlayLimit)) {
        for (GameClient* player : players_) {
            if (!CanPress(*player, playButton(*player)))
                throw UiError(fmt::format("{}'s Play button is not there to press; the toast says \"{}\"",
                                          player->Name(), player->Toast()));
        }
    }
    firstPlay_ = game_.Now();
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
    if (!game_.RunUntil([&] { return IsRoomFull(first) || IsInMap(first); }, limit)) return false;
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

bool RoadToMatch::VoteAndAwaitMap(Duration limit) {
    std::vector<bool> voted(players_.size(), false);
    const auto allInMap = [&] {
        for (std::size_t i = 0; i < players_.size(); ++i) {
            if (!voted[i] && !IsInMap(*players_[i])) voted[i] = Vote(*players_[i]);
        }
        return std::ranges::all_of(players_, [&](GameClient* player) { return IsInMap(*player); });
    };
    if (!game_.RunUntil(allInMap, limit)) return false;
    if (!full_) full_ = game_.Now();
    return true;
}

std::optional<RoadToMatch::Duration> RoadToMatch::PlayToFull() const {
    if (!firstPlay_ || !full_) return std::nullopt;
    return *full_ - *firstPlay_;
}

bool RoadToMatch::IsInMap(GameClient& player) {
    return player.Do([&] {
        const Scenes& scenes = player.GetRuntime().GetScenes();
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
    if (inTeam(Team::Blue) != kTeamSize || inTeam(Team::Red) != kTeamSize) return false;
    return std::ranges::all_of(players_, [&](GameClient* player) {
        const ClientView view = Look(*player);
        return IsInMap(*player) && view.scene == first.scene && view.room == first.room &&
               view.teams == first.teams;
    });
}

}  // namespace railhead::harness
