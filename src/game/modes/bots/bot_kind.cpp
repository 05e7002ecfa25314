#include "game/modes/bots/bot_kind.h"

#include <string>

#include "base/log.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

BotKind BotKindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kBotKindNames.size(); ++i) {
        if (kBotKindNames[i] == name) return static_cast<BotKind>(i);
    }
    if (!name.empty())
        log::Warning("No bot goes by \"{}\"; it plays as {}", name, NameOf(BotKind::AssaultRifle));
    return BotKind::AssaultRifle;
}

std::optional<BotKind> LocalBotKind() {
    if (!BotsManager::instance) return std::nullopt;
    const std::optional<std::string> kind = Rooms().LocalPlayer().Property<std::string>(BotsManager::bot);
    if (!kind) return std::nullopt;
    return BotKindNamed(*kind);
}

}  // namespace railhead
