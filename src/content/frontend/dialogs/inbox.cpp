/*
 * Puts the inbox together around one MessageManager, which receives the badge's text, the list,
 * the empty state, a function that makes rows and the detail view. Rows are not built here:
 * BuildNotificationRow is handed over as the template and makes one card per call. The detail view
 * goes on the overlays, apart from the page.
 */
#include "content/frontend/dialogs/inbox.h"

#include "content/frontend/menu/shell.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

using namespace kit;
using Menu = PersistentMenuManager;

// The list's object must carry a Widget, which is dereferenced unchecked.
Object& BuildNotificationRow(Object& list) {
    Button& card = AddCardButton(*list.Get<Widget>(), "Notification", {.size = {kFit, 104}});
    AddIcon(card, "bell", 44, kBrass);
    Text& title = AddLabel(card, {}, kName, {.grow = 1});
    AddIcon(card, "right", 36, kFaded);
    NotificationUI& row = card.GetObject().Add<NotificationUI>();
    row.notificationText = title;
    card.Wire(row, &NotificationUI::ShowNotificationDetails).Wire(ClickFeedback);
    return card.GetObject();
}

MessageUI& BuildDetailView(Widget& parent) {
    const Dialog dialog = AddDialog(parent, "Message", {}, {}, 1040);
    MessageUI& view = dialog.modal.GetObject().Add<MessageUI>();
    view.headingText = dialog.title;
    view.bodyText = dialog.body;
    view.messageButton = AddButton(dialog.buttons, "Delete", Tr("delete"),
                                   {.tone = Tone::Danger, .icon = "trash", .box = {.grow = 1}});
    Button& back = AddButton(dialog.buttons, "Back", Tr("back"), {.box = {.grow = 1}});
    back.shortcut = Key::Escape;
    // A dismissal presses Back, so it takes the same route as the button and Escape: hide the
    // modal, then give feedback.
    dialog.modal.dismissed.Subscribe(back, &Button::Click);
    // Delete hides the view as well; this wiring does no deleting.
    for (Button* button : {view.messageButton.Get(), &back}) {
        button->Wire(dialog.modal, &Widget::SetVisible, false).Wire(ClickFeedback);
    }
    return view;
}

}  // namespace

MessageManager& BuildInbox(const Shell& shell) {
    const Page page = AddBarPage(
        shell.pages, shell.menu,
        {"Messages", "inbox", {.icon = "mail", .width = 1200}, &Menu::Messages, &Menu::OpenMessagePanel});
    const List list = AddList(page.body, "Rows");

    MessageManager& inbox = shell.managers.CreateChild("MessageManager").Add<MessageManager>();
    // The menu bar must exist by now, as its MessageButton is dereferenced.
    inbox.alertText = AddBadge(*shell.menu.MessageButton, "0");
    inbox.alertText->ParentWidget()->box.position = {-20, -20};
    inbox.placeholder = AddEmptyState(page.body, "mail", Tr("inbox_empty")).GetObject();
    inbox.list = list.items.GetObject();
    inbox.notificationTemplate = BuildNotificationRow;
    inbox.messageUI = BuildDetailView(shell.overlays);
    return inbox;
}

}  // namespace railhead
