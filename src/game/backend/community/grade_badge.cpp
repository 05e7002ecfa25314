/*
 * Colours a badge by grade and, once the profile manager exists, gives it that grade's picture;
 * without a manager or a picture the badge keeps the one it has.
 */
#include "game/backend/community/grade_badge.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"
#include "game/backend/community/player_profile_manager.h"

namespace railhead {
namespace {

constexpr int kHighestGrade = 10;

constexpr std::array<Colour, kHighestGrade + 1> kGradeColours{
    Colour::Hex(0xB98656), Colour::Hex(0xC9925F), Colour::Hex(0xD9A06A), Colour::Hex(0xAEB3BE),
    Colour::Hex(0xC5C9D3), Colour::Hex(0xDCE0E8), Colour::Hex(0xE9C46A), Colour::Hex(0xF2B134),
    Colour::Hex(0xF7C948), Colour::Hex(0xFFD86B), Colour::Hex(0xFFF1B8),
};

}  // namespace

void ShowGrade(ui::Image& badge, int grade) {
    // One index serves both eleven-entry arrays, so their sizes must agree: -3 becomes 0 and 14
    // becomes 10.
    const auto index = static_cast<std::size_t>(std::clamp(grade, 0, kHighestGrade));
    badge.tint = kGradeColours[index];
    if (!PlayerProfileManager::instance) return;
    const std::string& picture = PlayerProfileManager::instance->gradeSprites[index];
    if (!picture.empty()) badge.picture = picture;
}

}  // namespace railhead
