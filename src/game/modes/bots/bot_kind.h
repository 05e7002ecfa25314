#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace railhead {

class Object;

enum class BotKind { AssaultRifle, Shotgun, Shootless };

/// As the player property "bot" and the record "Bot_type" spell them, in the order of `BotKind`.
inline constexpr std::array<std::string_view, 3> kBotKindNames{"AssaultRifleBot", "ShotgunBot",
                                                               "ShootlessBot"};

constexpr std::string_view NameOf(BotKind kind) {
    return kBotKindNames[static_cast<std::size_t>(kind)];
}

/// An unknown name stands for the assault-rifle kind.
BotKind BotKindNamed(std::string_view name);

/// The kind that the local player has published; nothing on a person's client.
std::optional<BotKind> LocalBotKind();

/// The operator that this kind plays.
constexpr std::string_view OperatorOf(BotKind kind) {
    return kind == BotKind::Shotgun ? "Shotgun" : "AssaultRifle";
}

/// Gives the local avatar this kind's steering and a navigation agent, unless it has them.
void AttachSteering(Object& avatar, BotKind kind);

}  // namespace railhead
