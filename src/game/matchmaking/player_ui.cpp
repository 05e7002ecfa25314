#include "game/matchmaking/player_ui.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"

namespace railhead {
namespace {

constexpr int kHighestGrade = 10;

/// The badge's colour for each grade, from a Recruit's timber to a Legend's brass, where no picture is set.
constexpr std::array<Colour, kHighestGrade + 1> kGradeColours{
    Colour::Hex(0x8A5A36), Colour::Hex(0x9C6B45), Colour::Hex(0xAE7C52), Colour::Hex(0xB98A67),
    Colour::Hex(0xA9A9B0), Colour::Hex(0xC4C6CF), Colour::Hex(0xDDE0E8), Colour::Hex(0xE8C15A),
    Colour::Hex(0xF2B134), Colour::Hex(0xF59E2E), Colour::Hex(0xFFD86B),
};

}  // namespace

std::string PlayerUI::PlayerName() const {
    return nameText->GetText();
}

std::string PlayerUI::PlayerRank() const {
    return rankText->GetText();
}

void PlayerUI::SetGrade(int grade) {
    const auto index = static_cast<std::size_t>(std::clamp(grade, 0, kHighestGrade));
    gradeImage->tint = kGradeColours[index];
    if (!PlayerProfileManager::instance) return;
    const std::string& picture = PlayerProfileManager::instance->gradeSprites[index];
    if (picture.empty()) return;
    gradeImage->picture = picture;
    gradeImage->tint = kWhite;
}

}  // namespace railhead
