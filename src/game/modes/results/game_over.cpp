/*
 * Ends the match on this client. `StartGameOver` marks it over, starts the timed end screens,
 * marks the room as ended, shows the result and passes the outcome on to the music, menu and
 * statistics managers. The screens run as routines beside it: `ShowBanner` brings up the
 * end-of-match display after a short delay, while `WalkScreens` goes from result to scoreboard to
 * statistics and finally leaves the room. The managers are optional, and a step whose manager is
 * absent is skipped.
 */
#include "game/modes/results/game_over.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/progress/stats_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/audio_fade_out.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/colour_reference.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/training/shoot_tutorial.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Set in the room by the first client to end a match; its meaning lies with the lobby.
constexpr char kEndedProperty[] = "C4";
constexpr char kEnded[] = "1";
constexpr float kScoreboardWait = 3;
constexpr float kStatisticsWait = 5;
constexpr float kMenuWait = 10;
constexpr float kTutorialCountdown = 5;
constexpr float kBannerDelay = 0.5f;
constexpr float kRowInterval = 0.3f;
constexpr float kMusicFade = 1;
/// The result text is a faint wash over the screen.
constexpr float kResultAlpha = 0.3f;

UIAudioManager* Sounds() {
    return UIAudioManager::instance.Get();
}

/// The bars of the end screens are on the persistent canvas, which a test scene may do without.
PersistentMenuManager* Menu() {
    return PersistentMenuManager::instance.Get();
}

/// What the end screens show on the persistent canvas; all empty without it.
struct Screens {
    Ref<Object> status;
    Ref<Object> stats;
    Ref<Object> scoreboardBar;
    Ref<ui::Image> scoreboardFill;
    Ref<Object> statsBar;
    Ref<ui::Image> statsFill;
    Ref<Object> menuBar;
    Ref<ui::Image> menuFill;
};

Screens FindScreens() {
    PersistentMenuManager* menu = Menu();
    if (!menu) return {};
    return {menu->endOfMatchStatus,  menu->endOfMatchStats,
            menu->loadingScoreboard, menu->loadingScoreboardProgress,
            menu->loadingStats,      menu->loadingStatsProgress,
            menu->loadingMenu,       menu->loadingMenuProgress};
}

void SetFill(const Ref<ui::Image>& bar, float amount) {
    // The last frame usually overshoots the wait: a counter of 3.03 over 3 seconds gives 1.01,
    // which is held at 1.
    if (bar) bar->fillAmount = std::min(amount, 1.0f);
}

Colour Faint(Colour colour) {
    colour.a = kResultAlpha;
    return colour;
}

}  // namespace

void GameOver::StartGameOver(const std::string& winningTeam) {
    // Only the first call counts. A result that arrives later, even a different one, changes
    // nothing and starts no second set of screens.
    if (gameOver) return;
    gameOver = true;
    if (GameManager::instance) GameManager::instance->isActive = false;
    // The tutorial counts down to its next step in place of the end screens.
    if (ShootTutorial* tutorial = ShootTutorial::instance.Get()) {
        // Only the timed screens are replaced; the result, music and statistics below are handled
        // in the tutorial too.
        tutorial->CountdownToNextScene(kTutorialCountdown);
    } else {
        StartRoutine(WalkScreens());
        StartRoutine(ShowBanner());
    }

    if (Rooms().InRoom() && !Rooms().CurrentRoom().HasProperty(kEndedProperty))
        Rooms().CurrentRoom().SetProperty(kEndedProperty, kEnded);
    ShowResult(winningTeam);
    if (MatchMaking::instance) MatchMaking::instance->returnToMatchMaking = true;
    if (MusicManager::instance) {
        MusicManager& music = *MusicManager::instance;
        StartRoutine(AudioFadeOut::FadeOutAndPlay(music.audioSource, kMusicFade, 0, music.music));
    }
    if (GameMenuManager::instance) {
        GameMenuManager& menu = *GameMenuManager::instance;
        menu.CloseScoreboard();
        // The panel's first child is its backdrop, which stops catching the pointer from here on.
        // An empty panel has none to change.
        if (menu.scoreboardPanel && !menu.scoreboardPanel->Children().empty()) {
            if (const Ref<ui::Widget> backdrop = menu.scoreboardPanel->Children()[0]->Get<ui::Widget>())
                backdrop->catches = ui::Catches::Nothing;
        }
    }
    if (GameManager::instance) {
        GameManager& game = *GameManager::instance;
        Show(game.ChangeWeaponUI, false);
        game.UpdateStatsToPlayFab(winningTeam);
        game.UpdateCombatLogs();
    }
    if (MatchMaking::instance) MatchMaking::instance->SetChatToGlobal();
}

// Compares the winner with the local player's team. Any name other than `kDraw` or the own team's
// counts as a defeat. With Blue as the winner, a Blue player sees "victory" and the own column
// highlighted, while a Red player sees "defeat" and the enemy column highlighted.
void GameOver::ShowResult(const std::string& winningTeam) {
    const std::string own(TeamName(Rooms().LocalPlayer().GetTeam()));
    const bool draw = winningTeam == kDraw;
    const bool won = !draw && winningTeam == own;
    if (!draw) {
        const Ref<ui::Image>& column = won ? scoreboardColumn : enemyScoreboardColumn;
        if (column) column->tint = scoreboardWinColour;
    }
    PersistentMenuManager* menu = Menu();
    if (!menu) return;
    Show(menu->endOfMatchStatus, true);
    if (!menu->winStatus) return;
    const char* key = draw ? "draw" : won ? "victory" : "defeat";
    // White stays for a draw, and also when there is no colour reference to ask.
    Colour colour = kWhite;
    if (ColourReference::instance && !draw)
        colour = won ? ColourReference::instance->TeamHealthColour : ColourReference::instance->EnemyColour;
    // Without a localization manager the bare key, such as "victory", serves as the text.
    const std::string text = LocalizationManager::instance
                                 ? LocalizationManager::instance->GetLocalizedValue(key)
                                 : std::string(key);
    menu->winStatus->SetText(text);
    menu->winStatus->style.colour = Faint(colour);
}

Routine GameOver::ShowBanner() {
    co_await Seconds(kBannerDelay);
    if (Sounds()) Sounds()->PlayData();
    if (Menu()) Menu()->ActivateEndOfMatchUI(true);
}

// With the present constants the result stands alone for 3 seconds and then with the first bar for
// 3 more. The scoreboard follows from about second 6 to 11 and the statistics from 11 to 21, when
// the room is left. Each bar counts down to the screen that comes next.
Routine GameOver::WalkScreens() {
    const Ref<Object> scoreboard =
        GameMenuManager::instance ? GameMenuManager::instance->scoreboardPanel : Ref<Object>();
    const Screens screens = FindScreens();
    Show(screens.stats, false);
    Show(scoreboard, false);
    co_await Seconds(kScoreboardWait);

    // The bars count frame time, so the moments are approximate.
    if (Sounds()) Sounds()->PlayDigitalClick();
    Show(screens.scoreboardBar, true);
    float counter = 0;
    // Emptied before the loop, whose first update comes a frame later; otherwise an earlier fill
    // could show for that frame.
    SetFill(screens.scoreboardFill, 0);
    while (counter < kScoreboardWait) {
        co_await NextFrame();
        counter += DeltaTime();
        SetFill(screens.scoreboardFill, counter / kScoreboardWait);
    }
    Show(screens.status, false);
    Show(screens.scoreboardBar, false);
    Show(scoreboard, true);
    if (scoreboard && !scoreboard->Children().empty()) {
        // Only the alpha changes, so the backdrop turns invisible but stays the first child.
        if (const Ref<ui::Image> backdrop = scoreboard->Children()[0]->Get<ui::Image>()) backdrop->tint.a = 0;
    }

    if (Sounds()) Sounds()->PlayDigitalClick();
    SetFill(screens.statsFill, 0);
    Show(screens.statsBar, true);
    if (StatsManager::instance) {
        // The rows are hidden before their screen opens, so that `ShowStatistics` can reveal them
        // one at a time.
        for (const Ref<Object>& row : StatsManager::instance->endGameStats) Show(row, false);
    }
    counter = 0;
    while (counter < kStatisticsWait) {
        co_await NextFrame();
        counter += DeltaTime();
        SetFill(screens.statsFill, counter / kStatisticsWait);
    }
    Show(screens.stats, true);
    Show(screens.statsBar, false);
    Show(scoreboard, false);
    // Started without waiting for it, so the rows appear while the menu bar is already filling.
    // Ten rows would take 3 of its 10 seconds.
    StartRoutine(ShowStatistics());

    if (Sounds()) Sounds()->PlayDigitalClick();
    SetFill(screens.menuFill, 0);
    Show(screens.menuBar, true);
    counter = 0;
    while (counter < kMenuWait) {
        co_await NextFrame();
        counter += DeltaTime();
        SetFill(screens.menuFill, counter / kMenuWait);
    }
    if (Sounds()) Sounds()->PlayDigitalClick();
    Show(screens.menuBar, false);
    if (Menu()) Menu()->ActivateEndOfMatchUI(false);
    if (MatchMaking::instance) {
        // Matchmaking does the leaving where it exists. Without it the room is left directly,
        // provided the client is still in one.
        MatchMaking::instance->ForceLeaveMatch();
    } else if (Rooms().InRoom()) {
        Rooms().LeaveRoom(true);
    }
}

Routine GameOver::ShowStatistics() {
    if (!StatsManager::instance) co_return;
    // A copy, because the routine sleeps between rows and a change to the manager's list in the
    // meantime would invalidate the loop.
    const std::vector<Ref<Object>> rows = StatsManager::instance->endGameStats;
    for (const Ref<Object>& row : rows) {
        Show(row, true);
        if (Sounds()) Sounds()->PlayDigitalClick2();
        co_await Seconds(kRowInterval);
    }
}

}  // namespace railhead
