/*
 * Lays out the account page in two sections, the player's own account and other players, around a
 * new MenuManager. The helpers add widgets to a section's column and store in the manager those it
 * needs later, so it is created before them. Presses go to three targets: the MenuManager, the
 * persistent menu for the name, the logout and the page itself, and the upgrade panel for
 * registration.
 */
#include "content/frontend/menu/account_page.h"

#include "content/account/account_panels.h"
#include "content/frontend/menu/shell.h"
#include "game/backend/account/change_display_name.h"
#include "game/backend/account/register_with_play_fab.h"
#include "game/frontend/menu/menu_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;

// Shared by the actions, the input rows and the heading above the links, so that the two sections
// line up.
constexpr float kRowHeight = 104;

/// A card that is pressed as a whole.
Button& AddAction(Widget& column, const char* key, std::string_view icon) {
    Button& card = AddCardButton(column, key, {.size = {kFit, kRowHeight}});
    AddIcon(card, icon, 40, kFaded);
    card.label = AddLabel(card, Tr(key), kBody, {.grow = 1});
    AddIcon(card, "right", 32, kFaded);
    return card;
}

/// Puts a mark before an action's arrow.
Object& AddMark(Button& action, bool good) {
    // The mark takes the index just after the label and pushes the rest back. With the label at 1
    // and the arrow at 2, a first mark lands at 2 and the arrow moves to 3; a second mark also
    // lands at 2, before the first.
    Object& mark = AddIcon(action, good ? "check" : "warning", 44, good ? kGood : kBrass).GetObject();
    mark.SetSiblingIndex(action.label->GetObject().SiblingIndex() + 1);
    return mark;
}

void AddName(Widget& column, const Shell& shell, MenuManager& account) {
    // Two rows of 104 and the section's gap of 8 make 216, so the card is as tall as two actions
    // in the column beside it.
    Image& card = AddCard(column, "Name", {.size = {kFit, 2 * kRowHeight + 8}});
    card.flow.gap = 24;
    // The radius of 72 is half of 144, which makes the square a disc.
    Image& disc = AddRounded(card, "Portrait", kSoot, {.size = Vec2(144)}, 72);
    AddIcon(disc, "hat", 96, kBrass);
    // No width of its own but a share of the growth: the lines take what the portrait and the edit
    // button leave.
    Widget& lines = AddColumn(card, {.size = {0, kFit}, .grow = 1}, 0);
    AddLabel(lines, Tr("display_name"), kCaption);
    account.displayNameText = AddLabel(lines, {}, Sized(kName, 48));

    shell.menu.usernamePanel = BuildChangeNamePanel(shell.overlays).GetObject();
    AddIconButton(card, "ChangeName", "edit").Wire(shell.menu, &Menu::ToggleUsername).Wire(ClickFeedback);
}

// The two pairs of marks have different owners: those for registration belong to the upgrade
// panel, those for verification to the MenuManager. The panel is built first because the first
// action is wired to it.
void AddSecurity(Widget& column, const Shell& shell, MenuManager& account) {
    RegisterWithPlayFab& upgrade = BuildUpgradePanel(shell.overlays);
    Button& registration = AddAction(column, "register_account", "shield");
    registration.Wire(upgrade, &RegisterWithPlayFab::ToggleRegisterWithPlayFab, true);
    upgrade.tick = AddMark(registration, true);
    upgrade.error = AddMark(registration, false);

    Button& verification = AddAction(column, "verify_email", "mail");
    verification.Wire(account, &MenuManager::ResendVerificationEmail);
    account.tick = AddMark(verification, true);
    account.error = AddMark(verification, false);

    AddAction(column, "change_password", "lock").Wire(account, &MenuManager::ChangePasswordPopUp);
}

void AddSearch(Widget& column, MenuManager& account) {
    Widget& row = AddRow(column, {.size = {kFit, kRowHeight}}, 12);
    TextField& field = AddField(row, "PlayerName", Tr("search_player"), "user", {.grow = 1});
    AddValidation(field);
    field.changed.Subscribe(account, &MenuManager::GetPlayerUsername);
    account.playerNameInput = field;
    account.search =
        AddIconButton(row, "SearchPlayer", "search").Wire(account, &MenuManager::SearchForPlayer);
    // Submitting the field clicks the search button, so both ways run the same wiring. The button
    // is looked up through the manager at that moment, not when subscribing.
    field.submitted.Subscribe(account, [&account](const std::string&) { account.search->Click(); });
}

// Adds an action and, under it, a hidden row for the friend's name. The action and the row's
// cancel button call the same ToggleAddFriend, so the row has one switch for both directions.
// Submitting the field calls AddFriend directly, as the send button does.
void AddFriendRequest(Widget& column, MenuManager& account) {
    Button& opener = AddAction(column, "add_friend", "add_friend");
    account.addFriendButton =
        opener.Wire(account, &MenuManager::ToggleAddFriend).Wire(ClickFeedback).GetObject();

    Widget& row = AddRow(column, {.size = {kFit, kRowHeight}}, 12);
    row.SetVisible(false);
    account.addFriendPanel = row.GetObject();
    TextField& field = AddField(row, "FriendName", Tr("add_friend"), "add_friend", {.grow = 1});
    field.changed.Subscribe(account, &MenuManager::GetFriend);
    field.submitted.Subscribe(account, [&account](const std::string&) { account.AddFriend(); });
    AddIconButton(row, "SendRequest", "send", Tone::Accept).Wire(account, &MenuManager::AddFriend);
    AddIconButton(row, "CancelRequest", "close").Wire(account, &MenuManager::ToggleAddFriend);
}

}  // namespace

MenuManager& BuildAccountPage(const Shell& shell) {
    MenuManager& account = shell.managers.CreateChild("MenuManager").Add<MenuManager>();
    const Page page = AddBarPage(shell.pages, shell.menu,
                                 {"AccountSettings",
                                  "account",
                                  {.icon = "user", .width = 1600},
                                  &Menu::AccountSettings,
                                  &Menu::OpenAccountSettingsPanel});
    AddButton(page.tools, "Logout", Tr("logout"), {.tone = Tone::Danger, .icon = "exit"})
        .Wire(shell.menu, &Menu::LogoutPopUp);

    Widget& sections = AddSections(page.body);
    Widget& own = AddSection(sections, Tr("profile"));
    AddName(own, shell, account);
    AddSecurity(own, shell, account);

    Widget& others = AddSection(sections, Tr("other_players"));
    AddSearch(others, account);
    AddFriendRequest(others, account);
    // As tall as an action but with its text at the lower end, so the heading stands off from the
    // friend row and close to the links below it.
    AddLabel(others, Tr("about"), kSection, {.size = {kFit, kRowHeight}}).style.verticalAlign = Align::End;
    AddAction(others, "terms", "record").Wire(account, &MenuManager::OpenTermsAndConditions);
    AddAction(others, "privacy_policy", "eye").Wire(account, &MenuManager::OpenPrivacyPolicy);
    return account;
}

}  // namespace railhead
