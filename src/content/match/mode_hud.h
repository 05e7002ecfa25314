#pragma once

// The parts of the match HUD that the modes own, each added to the match canvas by its own file.

#include "content/kit/kit.h"

namespace railhead {

class ChatManager;
class GameMenuManager;
class GameOver;
class PayloadManager;

/// The clock between the two teams' counts, the cart's track below them, the pre-match countdown and the
/// bubble over the cart. Sets the display fields of `payload` and creates its two countdowns.
void AddPayloadHud(kit::Widget& screen, PayloadManager& payload);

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
