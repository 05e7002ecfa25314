#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/subprocess.h"

namespace railhead::test {
namespace {

// Every chapter of the tour walks to its end: each screen it shows is reached through the real buttons, and
// none lacks a text, a glyph or a picture, overflows, or has a button that does nothing.
TEST(SimTourProgram, WalksEveryScreenWithoutAFault) {
    Subprocess sim({AssetFolder().parent_path() / "bin/railhead-sim", "tour"});
    const std::string said = sim.ReadAll();
    ASSERT_EQ(sim.Wait(), 0) << said;
    std::string_view text = said;
    while (text.ends_with('\n')) text.remove_suffix(1);
    const Result<Json> report = Json::Parse(text.substr(text.rfind('\n') + 1));
    ASSERT_TRUE(report) << said;
    EXPECT_EQ((*report)["errors"].Integer(), 0) << said;
    for (const char* list :
         {"missing_keys", "missing_glyphs", "missing_pictures", "overflowing_texts", "dead_buttons"})
        EXPECT_TRUE((*report)[list].Items().empty()) << list << ": " << said;
    // The menu's last chapters are there: the customizer, the boards, the friends.
    std::vector<std::string> screens;
    for (const Json& screen : (*report)["screens"].Items()) screens.push_back(screen.String());
    for (const char* screen : {"customizer_offer", "weapon_skins_purchase", "leaderboard_own_row", "friends",
                               "controls_editor_moved", "menu_after_match"})
        EXPECT_THAT(screens, testing::Contains(screen));
}

}  // namespace
}  // namespace railhead::test
