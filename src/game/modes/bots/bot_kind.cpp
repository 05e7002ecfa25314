/*
 * Turns a bot kind's name into a `BotKind`, and a kind into the components that steer an avatar.
 * The name comes from the local player's property, which `BotsManager` publishes; `LocalBotKind`
 * reads it and `AttachSteering` acts on the kind. The agent is added ahead of the steering, whose
 * `Start` switches itself off if it finds none.
 */
#include "game/modes/bots/bot_kind.h"

#include <string>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "game/modes/bots/assault_rifle_bot.h"
#include "game/modes/bots/bots_manager.h"
#include "game/modes/bots/shootless_bot.h"
#include "game/modes/bots/shotgun_bot.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

BotKind BotKindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kBotKindNames.size(); ++i) {
        if (kBotKindNames[i] == name) return static_cast<BotKind>(i);
    }
    // An empty name takes the default without a warning, as `BotsManager::IsBot` passes one for an
    // account with no stored kind.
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

namespace {

/// Wide enough for the avatar to swing round corners as it turns.
constexpr float kAgentRadius = 2;

template <class Steering>
void Attach(Object& avatar) {
    // A second call with the same kind adds nothing, so the running steering keeps its state.
    if (!avatar.Get<Steering>()) avatar.Add<Steering>();
}

}  // namespace

void AttachSteering(Object& avatar, BotKind kind) {
    if (!avatar.Get<NavAgent>()) {
        NavAgent& agent = avatar.Add<NavAgent>();
        agent.radius = kAgentRadius;
        // The avatar's own movement carries it; the agent only turns it along the way.
        agent.speed = 0;
    }
    switch (kind) {
        case BotKind::AssaultRifle:
            return Attach<AssaultRifleBot>(avatar);
        case BotKind::Shotgun:
            return Attach<ShotgunBot>(avatar);
        case BotKind::Shootless:
            return Attach<ShootlessBot>(avatar);
    }
}

}  // namespace railhead
