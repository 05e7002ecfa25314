/*
 * Decides from the account's records whether this client plays as a bot, and if so publishes its
 * kind and starts the search for a match. `CheckIsBot` reads the marker and passes it to `IsBot`,
 * which either retires the manager or sets the kind, shows the panel and searches. The kind lives
 * in the local player's property, from which `LocalBotKind` reads it, and goes back to the
 * account's record when the game is paused.
 */
#include "game/modes/bots/bots_manager.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/long_lived.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/bots/bot_kind.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr std::string_view kMarksABot = "true";

}  // namespace

void BotsManager::OnCreate() {
    BecomeLongLived(*this);
}

void BotsManager::OnPause(bool paused) {
    // Coming back from a pause stores nothing, and neither does a manager that is not the current
    // instance.
    if (!paused || instance != this) return;
    const std::optional<std::string> kind = Rooms().LocalPlayer().Property<std::string>(bot);
    if (kind && PlayFabManager::instance) PlayFabManager::instance->SetBotType(*kind);
}

void BotsManager::CheckIsBot() {
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> marker = gateway ? gateway->Record(records::kBot) : std::nullopt;
    // No gateway or no record counts as "false", which retires this manager.
    IsBot(marker.value_or("false"));
}

void BotsManager::IsBot(std::string_view value) {
    // The match is exact: "True" or "1" makes a person's client too.
    if (value != kMarksABot) {
        // This destroys the manager's own object, so nothing may follow it but the return.
        Retire();
        return;
    }
    const PlayFabManager* gateway = PlayFabManager::instance.Get();
    const std::optional<std::string> stored =
        gateway ? gateway->Record(PlayFabManager::botType) : std::nullopt;
    // A kind that no steering goes by would leave the bot without an avatar.
    SetBotType(NameOf(BotKindNamed(stored.value_or(""))));
    if (PersistentMenuManager::instance) PersistentMenuManager::instance->DisableStats();
    ToggleGUI(true);
    if (MatchMaking::instance) {
        MatchMaking::instance->Play();
        MatchMaking::instance->BotIfRoomEmpty();
    }
    isBot = true;
}

void BotsManager::SetBotType(std::string_view type) {
    Rooms().LocalPlayer().SetProperty(bot, type);
    // The images must stand in the order of `kBotKindNames`, because the loop pairs them by index.
    // A type outside that list highlights none.
    const std::array<ui::Image*, kBotKindNames.size()> images{assaultRifle.Get(), shotgun.Get(),
                                                              shootless.Get()};
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->tint = kBotKindNames[i] == type ? highlightColor : defaultColor;
    }
}

void BotsManager::ToggleGUI(bool state) {
    if (GUI) GUI->SetActive(state);
}

void BotsManager::Retire() {
    ToggleGUI(false);
    isBot = false;
    RoomsClient& rooms = Rooms();
    if (rooms.LocalPlayer().HasProperty(bot)) rooms.LocalPlayer().SetProperty(bot, nullptr);
    // Given up ahead of the destruction, so that code testing `instance` finds no manager from
    // here on.
    if (instance == this) instance = nullptr;
    GetObject().Destroy();
}

}  // namespace railhead
