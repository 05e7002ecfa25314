/*
 * Feeds kills straight into KillFeedManager and reads back the names, icons and colours its lines
 * show. Each client judges colours from its own side, so the same kill can look different on two
 * clients. A line comes from KillFeedTemplates, or is made when none is there, stands under the
 * panel for about two and a half seconds and then goes back to be used again. Read copies a line's
 * contents into a Shown, so the values outlast the line's next use.
 */
#include "game/match/hud/kill_feed_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/colour_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/modes/cart_room.h"

namespace railhead::test {
namespace {

using testing::ElementsAre;

/// What one line shows.
struct Shown {
    std::string killer;
    std::string victim;
    std::string accomplice;  // empty when hidden
    bool weapon;
    bool suicide;
    Colour background;
    // Taken from the killer's label alone.
    Colour content;
};

// A hidden helper's label is read as empty, whatever text it still holds from an earlier kill.
Shown Read(const KillFeedUI& line) {
    return {line.killer->GetText(),
            line.victim->GetText(),
            line.accomplice->IsVisible() ? line.accomplice->GetText() : "",
            line.weapon->IsVisible(),
            line.suicideIcon->IsVisible(),
            line.bg->tint,
            line.killer->style.colour};
}

/// The lines under the panel that are shown, oldest first.
std::vector<Ref<KillFeedUI>> ShownLines() {
    std::vector<Ref<KillFeedUI>> lines;
    for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
        if (child->IsActiveSelf()) lines.push_back(child->Get<KillFeedUI>());
    }
    return lines;
}

/// Two riders for Blue, of whom the first is watching, and one for Red.
class KillFeed : public testing::Test {
protected:
    // The members below read the room as they are initialised, so it must stay declared first.
    CartRoom room{{Team::Blue, Team::Blue, Team::Red}};
    CartRoom::Member& me = room[0];
    const int mine = me.Actor();
    const int mate = room[1].Actor();
    const int enemy = room[2].Actor();
};

TEST_F(KillFeed, NamesTheKillerTheWeaponAndTheHelperInTheKillersColours) {
    const Colour enemyLine = me.Do([] { return ColourReference::instance->EnemyKillfeed; });
    me.Do([&] {
        KillFeedManager& feed = *KillFeedManager::instance;
        // The victim comes first and the killer second, with 0 for no helper: here enemy (Rider3)
        // kills mate (Rider2).
        feed.UpdateKillFeed(mate, enemy, 0, weapon_bytes::kShotgun);
        feed.UpdateKillFeed(enemy, mine, mate, weapon_bytes::kAssaultRifle);
        // A fall is reported with the same actor as victim and killer.
        feed.UpdateKillFeed(enemy, enemy, 0, weapon_bytes::kOutOfBounds);
    });
    const std::vector<Shown> lines = me.Do([] {
        std::vector<Shown> shown;
        for (const Ref<KillFeedUI>& line : ShownLines()) shown.push_back(Read(*line));
        return shown;
    });
    ASSERT_EQ(lines.size(), 3u);
    // An enemy's kill, on the enemy's colour.
    EXPECT_EQ(lines[0].killer, "Rider3");
    EXPECT_EQ(lines[0].victim, "Rider2");
    EXPECT_EQ(lines[0].accomplice, "");
    EXPECT_TRUE(lines[0].weapon);
    EXPECT_FALSE(lines[0].suicide);
    EXPECT_EQ(lines[0].background, enemyLine);
    EXPECT_EQ(lines[0].content, kWhite);
    // The watcher's own kill stands out, with the helper after it.
    EXPECT_EQ(lines[1].killer, "Rider1");
    EXPECT_EQ(lines[1].accomplice, "      Rider2");
    EXPECT_EQ(lines[1].background, kWhite);
    EXPECT_EQ(lines[1].content, kBlack);
    // A fall from the map names nobody as the killer.
    EXPECT_EQ(lines[2].killer, "");
    EXPECT_EQ(lines[2].victim, "Rider3");
    EXPECT_TRUE(lines[2].suicide);
    EXPECT_FALSE(lines[2].weapon);

    // The helper's client highlights it too; the others' do not.
    EXPECT_EQ(room[1].Do([&] {
        // Each client has its own feed, so the kill is entered again here; back() is then the
        // newest line.
        KillFeedManager::instance->UpdateKillFeed(enemy, mine, mate, weapon_bytes::kAssaultRifle);
        return Read(*ShownLines().back()).background;
    }),
              kWhite);
    EXPECT_NE(room[2].Do([&] {
        KillFeedManager::instance->UpdateKillFeed(enemy, mine, mate, weapon_bytes::kAssaultRifle);
        return Read(*ShownLines().back()).background;
    }),
              kWhite);
}

TEST_F(KillFeed, LinesGoBackAfterTwoAndAHalfSecondsAndAreTakenAgainInThatOrder) {
    std::vector<Ref<KillFeedUI>> first;
    me.Do([&] {
        KillFeedManager& feed = *KillFeedManager::instance;
        feed.UpdateKillFeed(mate, enemy, 0, weapon_bytes::kShotgun);
        feed.UpdateKillFeed(enemy, mine, 0, weapon_bytes::kAssaultRifle);
        feed.UpdateKillFeed(enemy, enemy, 0, weapon_bytes::kOutOfBounds);
        first = ShownLines();
    });
    ASSERT_EQ(first.size(), 3u);
    room.cluster.Run(2s);
    // Still shown at 2 seconds, gone at 3: the limit of 2.5 lies between the two checks.
    EXPECT_EQ(me.Do([] { return ShownLines().size(); }), 3u);
    room.cluster.Run(1s);
    EXPECT_EQ(me.Do([] { return ShownLines().size(); }), 0u);
    EXPECT_EQ(me.Do([] { return KillFeedManager::instance->KillFeedTemplates.size(); }), 3u);

    // A killer who has left, a weapon nobody knows, a turret and a line that last showed a fall.
    const std::vector<Shown> again = me.Do([&] {
        KillFeedManager& feed = *KillFeedManager::instance;
        // Actor 99 is not in the room, so the killer's name is empty. That alone does not make it
        // a fall: the suicide icon must stay hidden.
        feed.UpdateKillFeed(mine, 99, 0, std::uint8_t{200});
        // This overload takes an object's name, then its owner, killer, helper and weapon; the
        // owner goes in brackets after the name.
        feed.UpdateKillFeed("SentryGun", enemy, mine, 0, weapon_bytes::kMelee);
        feed.UpdateKillFeed(mate, enemy, 0, weapon_bytes::kShotgun);
        // The lines went back in the order they were shown and are taken from the front, so the
        // first kill gets the oldest line again.
        EXPECT_THAT(ShownLines(), ElementsAre(first[0], first[1], first[2]));
        std::vector<Shown> shown;
        for (const Ref<KillFeedUI>& line : ShownLines()) shown.push_back(Read(*line));
        return shown;
    });
    EXPECT_EQ(again[0].killer, "");
    EXPECT_EQ(again[0].victim, "Rider1");
    EXPECT_FALSE(again[0].weapon);
    EXPECT_FALSE(again[0].suicide);
    EXPECT_EQ(again[1].victim, "SentryGun (Rider3)");
    EXPECT_EQ(again[1].killer, "Rider1");
    // The third line last showed a fall, so its weapon icon must come back and its suicide icon
    // must go.
    EXPECT_TRUE(again[2].weapon);
    EXPECT_FALSE(again[2].suicide);
}

// A bot's feed is never shown: its lines cannot count their time, so they must not stay taken.
TEST_F(KillFeed, WhileTheFeedIsHiddenEveryKillReusesTheSameLine) {
    const std::size_t made = me.Do([&] {
        KillFeedManager& feed = *KillFeedManager::instance;
        feed.killfeedPanel->SetActive(false);
        for (int kill = 0; kill < 5; ++kill) feed.UpdateKillFeed(mate, enemy, 0, weapon_bytes::kShotgun);
        // The search has to count inactive lines too, as the panel is hidden. One line in total
        // after five kills shows that each kill gave it back before the next.
        return feed.GetRuntime().FindAll<KillFeedUI>(Search::All).size();
    });
    EXPECT_EQ(made, 1u);
    EXPECT_EQ(me.Do([] { return KillFeedManager::instance->KillFeedTemplates.size(); }), 1u);
}

TEST_F(KillFeed, AKillerWithoutASideIsAnOpponentAndAnUnknownWeaponShowsNoIcon) {
    const int loner = room.Join(Team::None).Actor();
    const auto [enemyLine, enemyColour] = me.Do([] {
        const ColourReference& palette = *ColourReference::instance;
        return std::pair{palette.EnemyKillfeed, palette.EnemyColour};
    });
    const std::vector<Shown> lines = me.Do([&] {
        KillFeedManager& feed = *KillFeedManager::instance;
        feed.UpdateKillFeed(mate, loner, mine, weapon_bytes::kShotgun);
        // Without an owner the object's name stands alone, and the background is EnemyColour
        // rather than the EnemyKillfeed of a kill between riders.
        feed.UpdateKillFeed("Replenisher", loner, 0, std::uint8_t{200});
        std::vector<Shown> shown;
        for (const Ref<KillFeedUI>& line : ShownLines()) shown.push_back(Read(*line));
        return shown;
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].killer, "Rider4");
    EXPECT_EQ(lines[0].background, enemyLine) << "no highlight, though the watcher helped";
    EXPECT_EQ(lines[0].content, kWhite);
    EXPECT_EQ(lines[1].victim, "Replenisher");
    EXPECT_EQ(lines[1].background, enemyColour);
    EXPECT_FALSE(lines[1].weapon);
    EXPECT_FALSE(lines[1].suicide);
}

}  // namespace
}  // namespace railhead::test
