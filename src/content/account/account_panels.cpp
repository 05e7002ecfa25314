/*
 * Builds two account forms and connects their fields and buttons to the components that do the
 * work. Every text field here comes from `AddCheckedField`, which gives it an icon and a badge run
 * by a `Validation` on the field's own object. Handlers on `changed` run while the text is typed,
 * and the upgrade form adds checks that run when editing ends. Both modals are hidden as soon as
 * they are made, and both action buttons start out not interactable.
 */
#include "content/account/account_panels.h"

#include "content/kit/kit.h"
#include "game/backend/account/change_display_name.h"
#include "game/backend/account/register_with_play_fab.h"
#include "game/backend/account/validation.h"

namespace railhead {
namespace {

using namespace kit;

constexpr float kBadgeSize = 40;
constexpr std::size_t kLongestName = 25;
constexpr Box kFormBox{.size = {840, kFit}};

/// A field of the upgrade panel, checked when its editing ends.
TextField& AddUpgradeField(Widget& panel, RegisterWithPlayFab& upgrade, std::string name,
                           const Words& placeholder, FieldKind kind,
                           void (RegisterWithPlayFab::*check)(const std::string&)) {
    TextField& field = AddCheckedField(panel, std::move(name), placeholder, kind);
    // The button is looked at again after each change, while the check itself waits for the end of
    // editing, so a half-typed text is not judged.
    field.changed.Subscribe(upgrade, [&upgrade](const std::string&) { upgrade.RefreshRegisterButton(); });
    field.editEnded.Subscribe(upgrade, check);
    return field;
}

}  // namespace

Validation& AddValidation(TextField& field) {
    // Takes the badge's width and a gap off the text's room, so that a long text ends before the
    // badge. The sum is added to the margin the kit has set and does not replace it.
    field.display->ParentWidget()->box.margin.right += kBadgeSize + kGap;
    Widget& badge =
        AddGroup(field, "Badge", {.anchor = kMiddleRight, .position = {-24, 0}, .size = Vec2(kBadgeSize)});
    badge.SetVisible(false);
    // Added to the field's own object, which is how `BuildChangeNamePanel` gets it back with
    // `Validation::Of`.
    Validation& validation = field.GetObject().Add<Validation>();
    validation.GUI = badge.GetObject();
    validation.valid = AddIcon(badge, "check", kBadgeSize, kGood).GetObject();
    validation.error = AddIcon(badge, "warning", kBadgeSize, kBad).GetObject();
    validation.checking = AddSpinner(badge, kBadgeSize).GetObject();
    validation.valid->SetActive(false);
    field.changed.Subscribe(validation, [&validation](const std::string&) { validation.OnValueChange(); });
    return validation;
}

TextField& AddCheckedField(Widget& parent, std::string name, const Words& placeholder, FieldKind kind) {
    // Indexed by `FieldKind`, so the order must match the enum: `Email` is 1 and gives "mail". A
    // new kind needs its icon at the same place, or the index runs past the end.
    constexpr std::array kIcons{"user", "mail", "lock"};
    TextField& field = AddField(parent, std::move(name), placeholder, kIcons[static_cast<std::size_t>(kind)]);
    field.masked = kind == FieldKind::Password;
    if (kind == FieldKind::Name) field.limit = kLongestName;
    AddValidation(field);
    return field;
}

ChangeDisplayName& BuildChangeNamePanel(Widget& screen) {
    Modal& modal = AddModal(screen, "ChangeName");
    modal.SetVisible(false);
    // Sits on the modal's own object, so it is active only while the panel is open.
    ChangeDisplayName& change = modal.GetObject().Add<ChangeDisplayName>();
    const TitledPanel window = AddTitledPanel(modal, "Panel", Tr("rename_title"), "edit", kFormBox);
    // Closing only hides the modal, so the component and the widgets it refers to stay for the
    // next opening.
    window.close.Wire(modal, &Widget::SetVisible, false).shortcut = Key::Escape;

    Image& current = AddCard(window.panel, "Current", {.size = {kFit, kTouchSize}});
    AddLabel(current, Tr("rename_current"), kCaption);
    change.displayNameText = AddLabel(current, {}, Aligned(kName, Align::End), {.grow = 1});

    Widget& row = AddRow(window.panel);
    TextField& field = AddCheckedField(row, "NewName", Tr("field_display_name"), FieldKind::Name);
    field.box.grow = 1;
    field.changed.Subscribe(change, &ChangeDisplayName::ValidateDisplayName);
    change.inputField = field;
    // Must follow `AddCheckedField`, which has added the `Validation` that is looked up here.
    change.inputValidation = Validation::Of(field);

    Button& button = AddIconButton(row, "Change", "arrow", Tone::Primary, {.size = {136, kTouchSize}});
    button.Wire(change, &ChangeDisplayName::UpdateDisplayName).interactable = false;
    // Submitting the text clicks the button instead of calling `UpdateDisplayName` itself, so both
    // ways share one wiring.
    field.submitted.Subscribe(button, [&button](const std::string&) { button.Click(); });
    Image& spinner = AddSpinner(button, kBadgeSize);
    spinner.tint = kLeather;
    change.changeButton = button;
    change.buttonArrow = button.icon->GetObject();
    change.buttonSpinner = spinner.GetObject();
    // Called only after the button, the arrow and the spinner are assigned, so that it finds them
    // set.
    change.ActivateSpinner(false);
    return change;
}

RegisterWithPlayFab& BuildUpgradePanel(Widget& screen) {
    Widget& holder = AddGroup(screen, "AccountUpgrade", {.anchor = kFill, .floating = true});
    // Unlike the rename panel's component, this one sits on the holder around the modal, so hiding
    // the modal does not switch it off.
    RegisterWithPlayFab& upgrade = holder.GetObject().Add<RegisterWithPlayFab>();
    Modal& modal = AddModal(holder, "Upgrade");
    modal.SetVisible(false);
    upgrade.registerWithPlayFab = modal.GetObject();
    const TitledPanel window = AddTitledPanel(modal, "Panel", Tr("upgrade_title"), "badge", kFormBox);
    window.close.Wire(modal, &Widget::SetVisible, false).shortcut = Key::Escape;
    Widget& panel = window.panel;

    AddLabel(panel, Tr("upgrade_hint"), Tinted(kParagraph, kFaded));
    upgrade.usernameInput = AddUpgradeField(panel, upgrade, "UserName", Tr("field_user_name"),
                                            FieldKind::Name, &RegisterWithPlayFab::GetUsername);
    upgrade.emailInput = AddUpgradeField(panel, upgrade, "Email", Tr("field_email"), FieldKind::Email,
                                         &RegisterWithPlayFab::GetEmail);
    upgrade.passwordInput = AddUpgradeField(panel, upgrade, "Password", Tr("field_password"),
                                            FieldKind::Password, &RegisterWithPlayFab::GetPassword);
    // The last field lights the button up while it is still being typed in.
    upgrade.passwordInput->changed.Subscribe(upgrade, [&upgrade](const std::string& password) {
        // Hands over only a password that already passes. Any other text waits for the end of
        // editing, when the field's check gets it in the same way as the other two fields.
        if (RegisterWithPlayFab::ValidatePassword(password)) upgrade.GetPassword(password);
    });

    Button& button = AddButton(panel, "Register", Tr("upgrade_register"), {.tone = Tone::Primary});
    button.Wire(upgrade, &RegisterWithPlayFab::Register).interactable = false;
    upgrade.registerButton = button;
    return upgrade;
}

}  // namespace railhead
