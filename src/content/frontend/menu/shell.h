#pragma once

#include "content/frontend/menu/page.h"

namespace railhead {

class PersistentMenuManager;

/// The menu's first screen: the places around the player's character.
struct Home {
    /// Rows in the bar: beside the player's name, and before the icons.
    kit::Widget& level;
    kit::Widget& purse;
    /// Columns at the upper left, of which one is shown: the player's figures, or the party.
    kit::Widget& stats;
    kit::Widget& party;
    /// A row at the lower left, after the buttons of the customizer, the operators and the progression.
    kit::Widget& shortcuts;
    /// A column at the lower right that grows upward. Its last child is Play.
    kit::Widget& play;
    /// The row of answers to the offer of the tutorial.
    kit::Widget& tutorialOffer;
    /// For anything else that is seen with this screen and placed by its own anchor.
    kit::Widget& free;
};

/// The persistent canvas while it is being built, once for each login.
struct Shell {
    PersistentMenuManager& menu;
    /// Always active: managers go on children of this, since a hidden page runs nothing.
    Object& managers;
    /// Holds the home screen and the bar.
    kit::Widget& matchmakingMenu;
    Home home;

    // Layers, lowest first. Each covers the screen, and is seen in matches too.
    kit::Widget& search;
    kit::Widget& pages;
    kit::Widget& overlays;
    kit::Widget& endOfMatch;

    // The pages that the bar opens and closes; their bodies are to be filled.
    Page friends;
    Page record;
    Page history;
    Page historyEntry;
    Page leaderboard;
    Page achievements;
    Page developer;
    Page progression;
};

/// A page that the bar opens, with the menu's field and operation for it.
struct BarPage {
    const char* name;
    const char* titleKey;
    PageLook look;
    Ref<Object> PersistentMenuManager::*panel;
    void (PersistentMenuManager::*open)(bool);
};

Page AddBarPage(kit::Widget& pages, PersistentMenuManager& menu, const BarPage& entry);

/// Makes `root` the persistent canvas, with the bar, the home screen and the frames of all pages.
Shell BuildShell(Object& root);

}  // namespace railhead
