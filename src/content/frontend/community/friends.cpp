/*
 * Builds the friends page: a field to add a friend, the list by presence, and the party
 * invitations beside it. The chat manager made here receives the panels and row builders, and the
 * inbox receives the builder for friend requests, so rows are made later, when those managers call
 * for them. A row builder creates the widgets, adds the row's component and hands it the parts
 * that it has to fill or switch. Buttons call that component, which holds what the row does.
 */
#include "content/frontend/community/friends.h"

#include "content/frontend/menu/shell.h"
#include "engine/ui/text_field.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/social/friend_request_ui.h"
#include "game/matchmaking/social/friend_ui.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/social/photon_chat_manager.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kRowHeight = 112;
constexpr float kStatusSize = 20;
constexpr float kFieldWidth = 520;
constexpr float kInvitationsWidth = 640;
constexpr TextStyle kRowName = Sized(kName, 32);

/// A button of a row that only shows its icon on a narrow screen.
Button& AddRowButton(Widget& card, std::string name, const Words& words, std::string_view icon, Tone tone) {
    // The width fits the content, so a button shrinks with its words.
    return AddButton(card, std::move(name), words, {.tone = tone, .icon = icon, .box = {.size = {kFit, 72}}});
}

/// A friend: presence, grade, name and level, then what can be done with them.
Object& BuildFriendRow(Object& panel) {
    // The bar and the FriendUI sit on the same object, which is also what the caller gets back.
    Object& root = panel.CreateChild("Friend");
    Image& bar = root.Add<Image>([](Image& image) { image.box = {.size = {kFit, kRowHeight}}; });
    StyleAsRounded(bar, kSaddle);
    bar.flow = RowFlow(16, {24, 0, 16, 0});
    bar.flow.across = Align::Centre;
    bar.motion = kFadeIn;
    FriendUI& row = root.Add<FriendUI>();
    row.friendBar = bar;

    row.statusImage = AddRounded(bar, "Status", kWhite, {.size = Vec2(kStatusSize)}, kStatusSize / 2);
    row.gradeImage = AddIcon(bar, "badge", 52);
    Button& profile = AddCardButton(bar, "Profile", {.size = {kFit, 88}, .grow = 1});
    profile.flow = RowFlow(12, {0, 0}, Align::Start);
    profile.flow.across = Align::Centre;
    // With an alpha of 0 the button shows no face of its own over the bar, yet the wide area with
    // the name still opens the profile.
    StyleAsRounded(profile, kSaddle.WithAlpha(0));
    row.nameText = AddLabel(profile, {}, kRowName, {.grow = 1});
    row.isFriend = AddIcon(profile, "friends", 36, kBrass).GetObject();
    profile.Wire(row, &FriendUI::ToggleMyProfile).Wire(ClickFeedback);

    Image& level = AddRounded(bar, "Level", kSoot, {.size = {kFit, 48}}, 24);
    level.flow = RowFlow(6, {16, 0}, Align::Centre);
    AddLabel(level, Tr("level_short"), Sized(kCaption, 22));
    row.rankText = AddLabel(level, "00", Tinted(Sized(kHeading, 28), kBrass));

    Button& invite = AddRowButton(bar, "Invite", Tr("friends_invite"), "party", Tone::Secondary);
    invite.Wire(row, &FriendUI::Invite).Wire(ClickFeedback);
    // Fields such as this one take the object and not the button, so the row can switch the whole
    // thing on and off.
    row.inviteButton = invite.GetObject();
    invite.SetVisible(false);

    // Its first face asks, its second says that the answer is on its way.
    Widget& request = AddRow(bar, {.size = {kFit, kFit}}, 12);
    request.GetObject().name = "Request";
    Button& accept = AddRowButton(request, "Accept", Tr("friends_accept"), "check", Tone::Accept);
    accept.Wire(row, &FriendUI::Accept).Wire(ClickFeedback);
    // No field of the row is given this spinner. It is the second child of the request, after
    // Accept, and that order should stay.
    Image& sent = AddSpinner(request, 48);
    sent.SetVisible(false);
    // This field holds the row round both faces, not the Accept button itself, so switching it
    // shows or hides button and spinner together.
    row.acceptButton = request.GetObject();
    Button& decline = AddIconButton(bar, "Decline", "close", Tone::Danger, {.size = Vec2(72)});
    decline.Wire(row, &FriendUI::Decline).Wire(ClickFeedback);
    row.declineButton = decline.GetObject();
    // Invite, request and decline all start hidden, so a fresh row offers only the profile until
    // it is known how things stand with this friend.
    request.SetVisible(false);
    decline.SetVisible(false);
    return root;
}

/// A party invitation: who sends it, and join or dismiss.
Object& BuildInvitationRow(Object& list) {
    Object& root = list.CreateChild("Invitation");
    Image& card = root.Add<Image>([](Image& image) { image.box = {.size = {kFit, kRowHeight}}; });
    StyleAsCard(card);
    card.flow = RowFlow(16, {24, 0, 16, 0});
    card.flow.across = Align::Centre;
    card.motion = kRiseIn;
    // The component comes before the widgets because the text and both buttons below refer to it.
    InvitationUI& row = root.Add<InvitationUI>();
    AddIcon(card, "party", 48, kBrass);
    row.text = AddLabel(card, {}, kRowName, {.grow = 1});
    AddRowButton(card, "Join", Tr("friends_join"), "play", Tone::Accept)
        .Wire(row, &InvitationUI::Accept)
        .Wire(ClickFeedback);
    AddIconButton(card, "Dismiss", "close", Tone::Secondary, {.size = Vec2(72)})
        .Wire(row, &InvitationUI::Deline)
        .Wire(ClickFeedback);
    return root;
}

/// A friend request in the inbox, which opens the friends list.
Object& BuildFriendRequestRow(Object& list) {
    // The list must carry a Widget, which is dereferenced unchecked. The card is itself a button,
    // with a second button for dismissing inside it.
    Button& card = AddCardButton(*list.Get<Widget>(), "FriendRequest", {.size = {kFit, 104}});
    AddIcon(card, "add_friend", 44, kBrass);
    Widget& text = AddColumn(card, {.size = {kFit, kFit}, .grow = 1}, 2);
    FriendRequestUI& row = card.GetObject().Add<FriendRequestUI>();
    row.friendText = AddLabel(text, {}, kName);
    AddLabel(text, Tr("friends_request_notice"), kCaption);
    AddIconButton(card, "Dismiss", "close").Wire(row, &FriendRequestUI::OnClick, false).Wire(ClickFeedback);
    // Both buttons call the same method and differ only in the argument: true from the card, false
    // from Dismiss.
    card.Wire(row, &FriendRequestUI::OnClick, true);
    return card.GetObject();
}

/// A name to send a request to.
void AddFriendField(Widget& tools) {
    TextField& field = AddField(tools, "FriendName", Tr("friends_add_placeholder"), "user",
                                {.size = {kFieldWidth, kTouchSize}});
    Button& add =
        AddButton(tools, "AddFriend", Tr("add_friend"), {.tone = Tone::Primary, .icon = "add_friend"});
    // The lambda below outlives this function, so it holds a Ref by value, which it can test,
    // instead of the local reference.
    const Ref<TextField> name = field;
    // Sends what is in the field. With an empty field, or no PlayFabManager, it does nothing and
    // leaves the text alone. Otherwise the field is cleared as soon as the call returns, whatever
    // the answer turns out to be.
    const auto send = [name] {
        const std::string text = name ? name->GetText() : std::string();
        if (text.empty() || !PlayFabManager::instance) return;
        PlayFabManager::instance->GetAccountInfo(text);
        name->SetText("");
    };
    add.Wire(send).Wire(ClickFeedback);
    // Submitting the field does the same as pressing the button. The submitted text is ignored,
    // since send reads the field itself.
    field.submitted.Subscribe(add, [send](const std::string&) { send(); });
}

/// The rows of one presence; those online come first.
Ref<Object> AddPresence(Widget& list, std::string name) {
    Widget& column = AddColumn(list, {.size = {kFit, kFit}}, 8);
    column.GetObject().name = std::move(name);
    return column.GetObject();
}

}  // namespace

PhotonChatManager& BuildFriendsList(const Shell& shell, MessageManager& inbox) {
    const Page& page = shell.friends;
    AddFriendField(page.tools);

    Widget& sections = AddSections(page.body);
    Widget& friends = AddSection(sections, Tr("friends"));
    const List list = AddList(friends, "Friends", {.gap = 8});
    PhotonChatManager& chat = shell.managers.CreateChild("PhotonChatManager").Add<PhotonChatManager>();
    // Online is added before Offline, and the column stacks in that order. The manager files a
    // friend by choosing between the two panels.
    chat.onlinePanel = AddPresence(list.items, "Online");
    chat.offlinePanel = AddPresence(list.items, "Offline");
    // The empty state hangs on the view and not among the items, so it never counts as a row or
    // takes up a place between the two panels.
    chat.placeholder = AddEmptyState(list.view, "friends", Tr("friends_none")).GetObject();
    chat.friendTemplate = BuildFriendRow;

    Widget& invitations = AddSection(sections, Tr("friends_invitations"));
    // A fixed width without growth leaves the rest of the page to the friends.
    invitations.box.size.x = kInvitationsWidth;
    invitations.box.grow = 0;
    const List invitationList = AddList(invitations, "Invitations",
                                        {.whenEmpty = Tr("friends_no_invitations"), .emptyIcon = "party"});
    chat.invitationList = invitationList.items.GetObject();
    chat.invitationTemplate = BuildInvitationRow;

    // Friend requests appear in the inbox and not on this page, so their builder goes to the other
    // manager.
    inbox.friendRequestTemplate = BuildFriendRequestRow;
    return chat;
}

}  // namespace railhead
