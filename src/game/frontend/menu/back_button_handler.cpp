/*
 * Watches for the escape key in each update and gives a press to one taker: the menu, else the
 * open dialog, else an offer to quit.
 */
#include "game/frontend/menu/back_button_handler.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/game_manager.h"

namespace railhead {

void BackButtonHandler::Update() {
    if (!GetRuntime().GetInput().WasPressed(Key::Escape) || Use<ui::Interface>().HasKeyboard()) return;

    PopUpManager& dialog = *PopUpManager::instance;
    const auto& menu = PersistentMenuManager::instance;
    const bool inMatch = GameManager::instance && GameManager::instance->isActive;
    // During a match the menu takes the key even with no panel open. A dialog that is open as well
    // has to wait for a press on which this test fails.
    if (menu && (inMatch || !menu->CheckIfNoPanelsOpen())) {
        menu->DisableActiveMenu();
        menu->AndroidBackButtonHandler();
    } else if (dialog.isPopupActive()) {
        dialog.ClosePopUp();
    } else {
        // Being the owner ties the action to the life of the handler that the lambda captures.
        dialog.Ask(*this, {.heading = "Exit game?", .confirmLabel = Localize("yes"), .onConfirm = [this] {
                               ExitGame();
                           }});
    }
}

void BackButtonHandler::ExitGame() {
    Use<Device>().Quit();
}

}  // namespace railhead
