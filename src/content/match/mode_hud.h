#pragma once

// The parts of the match HUD that the modes own, each added to the match canvas by its own file.

#include "content/kit/kit.h"

namespace railhead {

class ChatManager;
class CountdownTimer;
class FlagManager;
class GameMenuManager;
class GameOver;
class PayloadManager;

/// The length of every mode's countdowns, in seconds.
inline constexpr float kPreMatchSeconds = 15;
inline constexpr float kMatchSeconds = 180;

/// A countdown that the room shares under the key `key`, on a child of `holder` of that name.
CountdownTimer& AddTimer(Object& holder, const char* key, float seconds);
/// The match's clock, whose plate is the parent of the timer's text, as the modes expect.
void AddClock(kit::Widget& row, CountdownTimer& timer);
/// The pre-match countdown in a bubble with the mode's icon, then 3, 2, 1 and the icon large at the start,
/// with their beeps. Returns the bubble.
kit::Image& AddPreMatchCountdown(kit::Widget& screen, CountdownTimer& timer, const char* icon);

/// The clock between the two teams' counts, the cart's track below them, the pre-match countdown and the
/// bubble over the cart. Sets the display fields of `payload` and creates its two countdowns.
void AddPayloadHud(kit::Widget& screen, PayloadManager& payload);

/// The two scores either side of the clock, the pre-match countdown, and the marks over the two zones. Sets
/// the display fields of `flags` and creates its two countdowns.
void AddFlagHud(kit::Widget& screen, FlagManager& flags);

/// The scoreboard panel on `board`, with its two columns, whose tints `gameOver` sets; hidden. Its toggle
/// button (Tab) and the HUD's kill counter go on `screen`. The end of the match fades `screen` out but shows
/// the scoreboard, so the two are separate canvases.
void AddScoreboard(kit::Widget& screen, kit::Widget& board, GameMenuManager& menu, GameOver& gameOver,
                   ChatManager& chat);

/// The chat's panel on `board`, hidden, and the overlay of its latest lines on `screen`, with their manager.
ChatManager& AddMatchChat(kit::Widget& screen, kit::Widget& board, GameMenuManager& menu);
/// The button that opens and closes the chat (T).
void AddChatToggle(kit::Widget& row, ChatManager& chat);

/// The column of kill lines at the upper right, and its manager.
void AddKillFeed(kit::Widget& screen);

}  // namespace railhead
