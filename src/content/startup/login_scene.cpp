/*
 * Builds the title screen's forms and ties them to a PlayFabManager, which does the work behind
 * them. The Add functions create widgets, store them in the gateway's fields and wire their events
 * to its methods, so the gateway can later show, hide or enable them. At the start the name step
 * is open, while the consent step, the e-mail form, the waiting panels and the documents are
 * hidden. BuildLoginScene sets up the shared services and the picture first, then the gateway, and
 * then the parts that need it.
 */
#include "content/startup/login_scene.h"

#include "content/account/account_panels.h"
#include "content/kit/kit.h"
#include "content/startup/startup_scenes.h"
#include "content/startup/title.h"
#include "engine/core/runtime.h"
#include "game/backend/account/clickable_text.h"
#include "game/backend/account/login_manager.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/error_logs.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/modes/bots/bot_kind.h"
#include "game/modes/bots/bots_manager.h"

namespace railhead {
namespace {

using namespace kit;

/// The documents are also opened from the menu's account panel, and lie over it.
constexpr int kDocumentOrder = 70;
/// Over the menus, under their dialogs.
constexpr int kBotKindsOrder = 60;
constexpr char kTitleId[] = "railhead";
constexpr float kSide = 64;
// Measured from the bottom right corner, so the negative x moves the panel left and the positive y
// moves it up, by 64 each.
constexpr Box kFormBox{.anchor = kBottomRight, .position = {-kSide, kSide}, .size = {640, 648}};
// Its height of 104 also sets the side of the square back button in the consent step.
constexpr ButtonLook kMainAction{.tone = Tone::Primary, .box = {.size = {kFit, 104}}};

/// Raises the tab of the open form, which is the one that cannot be pressed.
class TabLook : public Behaviour {
public:
    Ref<Button> tab;

private:
    // The tone is worked out afresh on each call from the button's own flag, so whoever switches
    // forms has only to change interactable and need not know about the look.
    void LateUpdate() override { SetTone(*tab, tab->interactable ? Tone::Quiet : Tone::Secondary); }
};

Button& AddTab(Widget& strip, std::string name, const Words& words) {
    // With a base width of zero, the tabs share the strip by grow alone and come out equal,
    // however long their words are.
    Button& tab = AddButton(strip, std::move(name), words, {.box = {.size = {0, kFit}, .grow = 1}});
    // The open tab is the disabled one, so without this it would be drawn faded as if it were out
    // of use.
    tab.disabledOpacity = 1;
    tab.GetObject().Add<TabLook>().tab = tab;
    return tab;
}

// A page fills its parent and lays its own content out in a column. Pages that share a parent are
// alternatives: the builders hide all but the first, and the gateway swaps them afterwards.
Widget& AddPage(Widget& parent, std::string name) {
    Widget& page = AddGroup(parent, std::move(name), {.anchor = kFill, .grow = 1});
    page.flow = ColumnFlow();
    page.motion = kFadeIn;
    return page;
}

// Makes a wrapped text whose links can be pressed. The text has to catch the pointer itself, or
// ClickableText would have no presses to work with.
void AddLinks(Widget& parent, std::string name, const Words& words, const Box& box) {
    Text& text = AddLabel(parent, words, Wrapped(Sized(kBody, 28)), box);
    text.GetObject().name = std::move(name);
    text.catches = Catches::Everything;
    text.GetObject().Add<ClickableText>();
}

// The first step of playing as a guest. The field and the button are stored in the gateway before
// the change handler is subscribed, because that handler reads both of them back through the
// gateway.
void AddNameStep(Widget& form, PlayFabManager& gateway) {
    Widget& step = AddPage(form, "NameStep");
    gateway.registerStep01 = step.GetObject();
    AddLabel(step, Tr("login_name_heading"), kHeading, {.size = {kFit, 64}});
    TextField& field = AddCheckedField(step, "DisplayName", Tr("field_display_name"), FieldKind::Name);
    gateway.displayNameInput = field;
    AddLabel(step, Tr("login_name_hint"), Wrapped(kCaption));
    AddSpacer(step);

    const auto next = [&gateway] { gateway.RegisterDisplayName(); };
    gateway.nextButton = AddButton(step, "Next", Tr("login_next"), kMainAction).Wire(next);
    // Starts disabled, as the field is still empty; from then on Validation is handed the button
    // at each change of the text.
    gateway.nextButton->interactable = false;
    // A name is taken as soon as it will do, but complained of only when the typing is over.
    field.changed.Subscribe(gateway, [&gateway](const std::string& name) {
        Validation::Of(*gateway.displayNameInput).OnValueChange(*gateway.nextButton);
        if (PlayFabManager::ValidateDisplayName(name)) gateway.GetDisplayName(name);
    });
    field.editEnded.Subscribe(gateway, &PlayFabManager::GetDisplayName);
    field.submitted.Subscribe(gateway, [next](const std::string&) { next(); });
}

// The second step, hidden until the gateway switches to it. The toggle reports to IAgree, and the
// play button starts disabled, so it takes the gateway to release it.
void AddConsentStep(Widget& form, PlayFabManager& gateway) {
    Widget& step = AddPage(form, "ConsentStep");
    step.SetVisible(false);
    gateway.registerStep02 = step.GetObject();
    AddLabel(step, Tr("login_consent_heading"), kHeading, {.size = {kFit, 64}});
    Image& card = AddCard(step, "Consent", {.size = {kFit, 152}});
    AddLinks(card, "Links", Tr("login_consent"), {.size = {kFit, 136}, .grow = 1});
    AddToggle(card, "Agree").changed.Subscribe(gateway, &PlayFabManager::IAgree);
    AddLabel(step, Tr("login_guest_hint"), Wrapped(kCaption));
    AddSpacer(step);

    Widget& buttons = AddRow(step);
    // Goes back by handing the gateway the name step's object, which AddNameStep must have stored
    // by the time this is pressed.
    AddIconButton(buttons, "Back", "back", Tone::Secondary, {.size = Vec2(kMainAction.box.size.y)})
        .Wire([&gateway] { gateway.SwitchRegister(*gateway.registerStep01); });
    Button& play = AddButton(buttons, "PlayAsGuest", Tr("login_play"), kMainAction);
    play.box.grow = 1;
    play.interactable = false;
    play.Wire(gateway, &PlayFabManager::Anonymouslogin);
    // Two gateway fields refer to this one button, so a change made through either shows in both.
    gateway.playButton = gateway.anonymousloginButton = play;
}

// The form for players who have an account. Address and password are passed to the gateway when
// editing of their field ends, and logging in takes no arguments, so RecoverableLogin must rely on
// what the gateway holds.
void AddEmailForm(Widget& panel, PlayFabManager& gateway) {
    Widget& form = AddPage(panel, "EmailForm");
    form.flow.padding.top = 8;
    form.SetVisible(false);
    gateway.loginPanel = form.GetObject();

    TextField& email = AddCheckedField(form, "Email", Tr("field_email"), FieldKind::Email);
    email.editEnded.Subscribe(gateway, &PlayFabManager::GetEmail);
    gateway.emailInput = email;
    TextField& password = AddCheckedField(form, "Password", Tr("field_password"), FieldKind::Password);
    password.editEnded.Subscribe(gateway, &PlayFabManager::GetPassword);
    gateway.passwordInput = password;
    // Submitting the address moves on to the password, and submitting the password logs in, so the
    // form can be filled in from the keyboard alone.
    email.submitted.Subscribe(password, [&password](const std::string&) { password.BeginEditing(); });
    password.submitted.Subscribe(gateway, [&gateway](const std::string&) { gateway.RecoverableLogin(); });

    Widget& help = AddRow(form);
    AddLinks(help, "Forgotten", Tr("login_forgotten"), {.size = {kFit, kTouchSize}, .grow = 1});
    AddIconButton(help, "Help", "help", Tone::Quiet).Wire(gateway, &PlayFabManager::OpenResetPassword);
    AddSpacer(form);
    gateway.recoverableLoginButton = AddButton(form, "LogIn", Tr("login_log_in"), kMainAction)
                                         .Wire(gateway, &PlayFabManager::RecoverableLogin);
}

// The tabs call OpenRegister and OpenLogin, and the panels stored here are what those have to work
// on: registerPanel is the guest form with both its steps, loginPanel the e-mail form.
void AddForms(Widget& screen, PlayFabManager& gateway) {
    Image& panel = AddPanel(screen, "Forms", kFormBox);
    Image& strip = panel.Add<Image>("Tabs");
    StyleAsWell(strip);
    strip.flow = RowFlow(8, 8);
    gateway.switchToRegisterButton =
        AddTab(strip, "RegisterTab", Tr("login_new_player")).Wire(gateway, &PlayFabManager::OpenRegister);
    gateway.switchToLoginButton =
        AddTab(strip, "LoginTab", Tr("login_log_in")).Wire(gateway, &PlayFabManager::OpenLogin);

    Widget& guestForm = AddPage(panel, "GuestForm");
    gateway.registerPanel = guestForm.GetObject();
    AddNameStep(guestForm, gateway);
    AddConsentStep(guestForm, gateway);
    AddEmailForm(panel, gateway);
}

/// A panel that takes the eye from the dimmed forms while the player waits.
Image& AddWaitPanel(Widget& parent, std::string name, const Words& words) {
    Image& panel =
        AddPanel(parent, std::move(name), {.anchor = kBottom, .position = {0, kSide}, .size = {560, kFit}});
    panel.flow.gap = 24;
    AddLabel(panel, words, Centred(kHeading));
    return panel;
}

// A modal with a clear tint, so that what lies beneath stays visible. It starts hidden.
Modal& AddBlocker(Widget& screen, std::string name) {
    Modal& blocker = AddModal(screen, std::move(name));
    blocker.tint = kClear;
    blocker.SetVisible(false);
    return blocker;
}

// Three separate waiting states: a bare blocker, a countdown that can be cancelled, and a spinner.
// The countdown is a plain panel with no modal of its own, whereas the spinner's panel sits inside
// one.
void AddWaits(Widget& screen, PlayFabManager& gateway) {
    gateway.blockRaycasts = AddBlocker(screen, "Blocker").GetObject();

    Image& countdown = AddWaitPanel(screen, "AutoLogin", Tr("login_welcome_back"));
    gateway.progressImage = AddBar(countdown, "Countdown", kBrass);
    AddButton(countdown, "Cancel", Tr("login_cancel"))
        .Wire(gateway, &PlayFabManager::CancelAutoLogin)
        .shortcut = Key::Escape;
    countdown.SetVisible(false);
    gateway.autoLoginPanel = countdown.GetObject();

    Modal& busy = AddBlocker(screen, "LoggingIn");
    AddSpinner(AddWaitPanel(busy, "Panel", Tr("login_busy")), 88);
    gateway.loadingPanel = busy.GetObject();
}

// Builds a hidden window and returns the modal's object, which is the handle for opening it. The
// close button and Escape hide that same modal, so the window can be opened any number of times.
Object& AddDocument(Widget& screen, std::string name, std::string_view icon, const Words& title,
                    const Words& body, float height) {
    Modal& modal = AddModal(screen, std::move(name));
    modal.SetVisible(false);
    const TitledPanel window = AddTitledPanel(modal, "Panel", title, icon, {.size = {1120, height}});
    window.close.Wire(modal, &Widget::SetVisible, false).shortcut = Key::Escape;
    AddLabel(AddList(window.panel, "Text").items, body, kParagraph);
    return modal.GetObject();
}

void AddDocuments(Object& root, PlayFabManager& gateway) {
    // The documents have a canvas of their own beside the login screen, not under it, so hiding
    // the gateway's GUI does not take them along.
    Canvas& screen = AddScreen(root, kDocumentOrder);
    gateway.termsAndConditions =
        AddDocument(screen, "Terms", "info", Tr("terms_title"), Tr("terms_text"), 640);
    gateway.privacyPolicy =
        AddDocument(screen, "Privacy", "lock", Tr("privacy_title"), Tr("privacy_text"), 640);
    gateway.resetPassword =
        AddDocument(screen, "ResetPassword", "mail", Tr("reset_title"), Tr("reset_text"), 400);
}

/// Asleep until the gateway finds that the account is a bot's. Its panel lets whoever watches a bot client
/// change the kind it plays.
void AddBotsManager(Scene& scene, PlayFabManager& gateway) {
    Object& root = scene.Create("BotsManager");
    // Switched off before the component is added, so that BotsManager is attached to an object
    // that is already asleep.
    root.SetActive(false);
    BotsManager& bots = root.Add<BotsManager>();
    Canvas& screen = AddScreen(root.CreateChild("BotKinds"), kBotKindsOrder);
    bots.GUI = screen.GetObject();
    Widget& column = AddColumn(screen, {.anchor = kMiddleLeft, .position = {kSide, 0}});
    // Pairs each kind's name with the field for its button, by position: entry 0 of kBotKindNames
    // goes with assaultRifle. The two orders must match. A further name without a field here would
    // leave a null pointer for the loop to write through.
    const std::array<Ref<ui::Image>*, kBotKindNames.size()> images{&bots.assaultRifle, &bots.shotgun,
                                                                   &bots.shootless};
    for (std::size_t i = 0; i < kBotKindNames.size(); ++i) {
        const std::string kind(kBotKindNames[i]);
        Button& button = AddButton(column, kind, Literal(kind));
        button.Wire(bots, &BotsManager::SetBotType, kBotKindNames[i]);
        *images[i] = button;
    }
    // The panel has a switch of its own, so waking the root does not by itself bring it up.
    screen.GetObject().SetActive(false);
    gateway.botManager = root;
}

}  // namespace

void BuildLoginScene(Scene& scene) {
    BuildSharedServices(scene);
    BuildTitleSet(scene);
    // The manager is created only when no instance exists yet, so coming back to this scene does
    // not add a second one. The gateway below is new each time.
    if (!LoginManager::instance) scene.Create("LoginManager").Add<LoginManager>();

    Object& root = scene.Create("Gateway");
    PlayFabManager& gateway = root.Add<PlayFabManager>();
    gateway.TitleId = kTitleId;
    root.Add<ErrorLogs>();
    Canvas& screen = AddScreen(root.CreateChild("Login"));
    gateway.GUI = screen.GetObject();
    AddLogo(screen, {.anchor = kTopLeft, .position = {kSide, -kScreenMargin}});
    // The forms go into this group and the waiting panels directly on the screen, so dimming the
    // group leaves the panels bright.
    Widget& dimmable = AddGroup(screen, "Screen");
    gateway.loginCanvasGroup = dimmable;
    AddForms(dimmable, gateway);
    AddWaits(screen, gateway);
    AddDocuments(root.CreateChild("Documents"), gateway);
    AddBotsManager(scene, gateway);
}

}  // namespace railhead
