#include "game/common/index_manager.h"

#include <gmock/gmock.h>

#include "content/match/effects/pooled_effects.h"
#include "support/world.h"

namespace railhead::test {
namespace {

TEST(WeaponIndex, NamesEachByteOfTheTableAndNothingPastIt) {
    World world;
    EXPECT_EQ(IndexManager::GetWeaponName(0), "") << "without an index";
    AddWeaponIndex(world.Create("Index"));
    EXPECT_EQ(IndexManager::GetWeaponName(0), "assault_rifle");
    EXPECT_EQ(IndexManager::GetWeaponName(10), "out_of_bounds");
    EXPECT_EQ(IndexManager::GetWeaponName(17), "ak47");
    // A peer that sends a byte past the table still has its hit counted, with no name and no icon.
    for (const std::uint8_t unknown : {18, 255}) {
        EXPECT_EQ(IndexManager::GetWeaponName(unknown), "") << int(unknown);
        EXPECT_EQ(IndexManager::GetWeaponSprite(unknown), nullptr) << int(unknown);
    }
}

}  // namespace
}  // namespace railhead::test
