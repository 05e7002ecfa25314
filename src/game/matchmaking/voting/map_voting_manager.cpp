/*
 * Runs a vote between two maps whose options and counts live in the room's properties, so that
 * clients share them. `GetMaps` writes the two options as digits, and `OptionInRoom` turns them
 * back into maps when the panel opens. A vote goes through `AddToCount` to the room; the label
 * changes only when the room reports its properties changed, and a refused write is tried again.
 * `currentVote` remembers which count this client has raised, so that changing or withdrawing a
 * vote can lower it again.
 */
#include "game/matchmaking/voting/map_voting_manager.h"

#include <fmt/format.h>

#include <cctype>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/matchmaking/room_keys.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// "C7" holds one digit for each option.
constexpr int kMostMaps = 10;
constexpr float kBotVoteEarliest = 1;
constexpr float kBotVoteLatest = 3;

/// "RedGulch" reads "Red Gulch".
std::string Spaced(std::string_view sceneName) {
    std::string shown;
    for (const char letter : sceneName) {
        // A space goes in only where a capital follows a small letter, so "MapAB" reads "Map AB"
        // and "Map2" stays as it is. The casts are needed because a negative `char` is undefined
        // for these functions.
        if (!shown.empty() && std::isupper(static_cast<unsigned char>(letter)) &&
            std::islower(static_cast<unsigned char>(shown.back()))) {
            shown += ' ';
        }
        shown += letter;
    }
    return shown;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MapUI::SetMapUI(std::string name, Colour color, std::string sprite) {
    mapObj->tint = color;
    mapCount->SetText("0");
    mapImage->picture = std::move(sprite);
    mapName->SetLiteral(Spaced(name));
    // `name` is moved last because the label above still reads it.
    sceneName_ = std::move(name);
}

void MapVotingManager::OnCreate() {
    // A second manager destroys its own object and leaves `instance` with the first.
    if (instance && instance != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
}

std::string MapVotingManager::GetMaps() {
    const int count = static_cast<int>(maps.size());
    const int first = DrawOption(title::kVoteMap1);
    // If both draws give the same map, only the second is drawn again, even when the title data
    // named it. With five maps, draws of 3 and 3 might become 3 and 1, giving "31". The check on
    // `count` keeps a single map from looping forever.
    int second = DrawOption(title::kVoteMap2);
    while (second == first && count > 1) second = GetRuntime().GetRandom().Range(0, count);
    return fmt::format("{}{}", first, second);
}

int MapVotingManager::DrawOption(const char* titleKey) const {
    const int count = std::min(static_cast<int>(maps.size()), kMostMaps);
    // Blank title data is the normal way to ask for a random map, so it gives no warning. Text
    // that is no number, or a number out of range, does.
    if (title::Text(titleKey).value_or("").empty()) return GetRuntime().GetRandom().Range(0, count);
    const std::optional<int> chosen = title::Integer(titleKey);
    if (chosen && *chosen >= 0 && *chosen < count) return *chosen;
    log::Warning("The title data \"{}\" names no map from 0 to {}, so a map is drawn", titleKey, count - 1);
    return GetRuntime().GetRandom().Range(0, count);
}

const MapVotingManager::Map& MapVotingManager::OptionInRoom(std::size_t place) const {
    const std::string options =
        Rooms().CurrentRoom().Property<std::string>(room_keys::kMapOptions).value_or("");
    // A missing or short property falls back to the first map, so `maps` must not be empty. For
    // "31", place 1 holds the character '1', which gives `maps[1]`.
    if (options.size() <= place) return maps.front();
    const int index = options[place] - '0';
    if (index >= 0 && index < static_cast<int>(maps.size())) return maps[static_cast<std::size_t>(index)];
    log::Warning("The room offers the map \"{}\", which there is not", options[place]);
    return maps.front();
}

void MapVotingManager::OpenMapVoting() {
    if (!Rooms().InRoom()) return;
    ShowPanel(true);
    for (MapUI* option : {mapSelection01.Get(), mapSelection02.Get()}) {
        const Map& map = OptionInRoom(option == mapSelection01.Get() ? 0 : 1);
        option->SetMapUI(map.name, defaultColor, map.sprite);
        option->mapImage->tint = kWhite;
    }
    // The vote is forgotten here rather than through `RemoveVote`, which would take 1 off a count
    // in the new round.
    currentVote.clear();
    // A change left from the last round must not be added again if its refusal arrives now.
    pendingChanges_.clear();
    if (BotsManager::instance && BotsManager::instance->isBot) StartRoutine("_BotVote", _BotVote());
    // `VoteForMap` locks both buttons, so each opening has to unlock them.
    mapSelection01->mapObj->interactable = true;
    mapSelection02->mapObj->interactable = true;
}

void MapVotingManager::CloseMapVoting() {
    ShowPanel(false);
    // The bot's routine is stopped before the counts are cleared, so that it cannot vote into the
    // cleared counts.
    StopRoutine("_BotVote");
    if (!Rooms().InRoom()) return;
    Room& room = Rooms().CurrentRoom();
    room.SetProperty(room_keys::kVotes1, 0);
    room.SetProperty(room_keys::kVotes2, 0);
}

void MapVotingManager::ShowPanel(bool shown) {
    SetActive(mapVoting, shown);
    if (!PersistentMenuManager::instance) return;
    PersistentMenuManager& menu = *PersistentMenuManager::instance;
    SetActive(menu.TierBar, !shown);
    SetActive(menu.VerticalStats, !shown);
    SetActive(menu.TierProgressionBack, shown);
}

void MapVotingManager::VoteForMap(const std::string& map) {
    if (map != currentVote && Rooms().InRoom()) {
        // The old vote is taken back before the new one is added. With counts of 2 and 1 and this
        // player's vote in the first, voting for the second leads to 1 and 2.
        RemoveVote();
        if (Rooms().CurrentRoom().HasProperty(map)) AddToCount(map, 1);
        currentVote = map;
        ShowChoice();
        if (UIAudioManager::instance && VibrationsManager::instance) ClickFeedback();
    }
    // The buttons lock even when nothing was counted, as when the same option is chosen again.
    mapSelection01->mapObj->interactable = false;
    mapSelection02->mapObj->interactable = false;
}

void MapVotingManager::ShowChoice() {
    for (MapUI* option : {mapSelection01.Get(), mapSelection02.Get()}) {
        // `currentVote` holds a property key, not a map name, so it is compared with the keys of
        // the two counts.
        const bool chosen =
            currentVote == (option == mapSelection01.Get() ? room_keys::kVotes1 : room_keys::kVotes2);
        option->mapObj->tint = chosen ? highlightColor : defaultColor;
        option->mapImage->tint = chosen ? highlightColor : kWhite;
    }
}

void MapVotingManager::RemoveVote() {
    if (currentVote.empty() || !Rooms().InRoom()) return;
    if (Rooms().CurrentRoom().HasProperty(currentVote)) AddToCount(currentVote, -1);
    currentVote.clear();
}

// Each change is written with the count that it was added to, so that two votes that cross are both counted:
// the one that the service refuses is added again to the count that has won.
void MapVotingManager::AddToCount(const std::string& key, int change) {
    Room& room = Rooms().CurrentRoom();
    const std::optional<int> count = room.Property<int>(key);
    if (!count) {
        log::Warning("The room's vote count \"{}\" is not a number, so the vote is not counted", key);
        return;
    }
    // The change is noted before the write, so that a refusal can find it. Keeping one entry for
    // each key lets a switched vote hold -1 for one count and +1 for the other.
    pendingChanges_[key] = change;
    // If two clients both read 3, both ask to turn 3 into 4. The one refused later reads 4 and
    // asks to turn 4 into 5.
    room.SetProperties({{key, *count + change}}, {{key, *count}});
}

void MapVotingManager::OnPropertiesRefused(const PropertyMap& changes) {
    for (const char* key : {room_keys::kVotes1, room_keys::kVotes2}) {
        const auto pending = pendingChanges_.find(key);
        if (!changes.Contains(key) || pending == pendingChanges_.end()) continue;
        const int change = pending->second;
        // The entry goes before the retry, because `AddToCount` stores it anew. If the panel is
        // closed, the change is dropped for good.
        pendingChanges_.erase(pending);
        // After the panel has closed the counts are back at 0, and a late vote would count in the next round.
        if (mapVoting && mapVoting->IsActive()) AddToCount(key, change);
    }
}

void MapVotingManager::OnRoomPropertiesChanged(const PropertyMap& /*changes*/) {
    ShowCounts();
}

void MapVotingManager::ShowCounts() {
    const Room& room = Rooms().CurrentRoom();
    const std::pair<MapUI*, const char*> options[] = {{mapSelection01.Get(), room_keys::kVotes1},
                                                      {mapSelection02.Get(), room_keys::kVotes2}};
    for (const auto& [option, key] : options) {
        // A count that is missing or not a number leaves the label as it was.
        const std::optional<int> count = room.Property<int>(key);
        if (option && count) option->mapCount->SetText(std::to_string(*count));
    }
}

std::string MapVotingManager::Winner() const {
    const Room& room = Rooms().CurrentRoom();
    const int first = room.Property<int>(room_keys::kVotes1).value_or(0);
    const int second = room.Property<int>(room_keys::kVotes2).value_or(0);
    // The comparison is strict and a missing count is 0, so a tie or an empty vote goes to option
    // 1. The scene names are filled in by `OpenMapVoting`, which must have run on this client
    // first.
    return (second > first ? mapSelection02 : mapSelection01)->SceneName();
}

void MapVotingManager::CallMapVoteEvent() {
    // This has to be called while `currentVote` is still set: `CloseMapVoting` keeps it, but
    // `RemoveVote` and the next opening clear it.
    if (currentVote.empty() || !PlayFabManager::instance) return;
    const Ref<MapUI>& option = currentVote == room_keys::kVotes1 ? mapSelection01 : mapSelection02;
    PlayFabManager::instance->OnMapVote(option->SceneName());
}

Routine MapVotingManager::_BotVote() {
    const float wait = GetRuntime().GetRandom().Range(kBotVoteEarliest, kBotVoteLatest);
    co_await Seconds(wait);
    // The panel may have been hidden during the wait, and a vote cast then would be out of its
    // round.
    if (!mapVoting || !mapVoting->IsActive()) co_return;
    const bool first = GetRuntime().GetRandom().Chance(0.5);
    VoteForMap(first ? room_keys::kVotes1 : room_keys::kVotes2);
}

}  // namespace railhead
