/*
 * Builds the pop-up and the toast, each with its own root object and screen, and hands their
 * widgets to the managers that work them. Each manager's static instance decides alone whether its
 * half is built, so a later scene adds just what is absent.
 */
#include "content/frontend/dialogs/dialogs.h"

#include "content/frontend/canvas_order.h"
#include "content/kit/kit.h"
#include "engine/core/scene.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/menu/back_button_handler.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

using namespace kit;

void BuildPopUp(Object& root) {
    const Dialog dialog = AddDialog(AddScreen(root, canvas_order::kPopUp), "PopUp", {}, {}, 960);
    PopUpManager& popUp = root.Add<PopUpManager>();
    popUp.popUp = dialog.modal.GetObject();
    popUp.heading = dialog.title;
    popUp.body = dialog.body;
    popUp.cancelButton = AddButton(dialog.buttons, "Cancel", Tr("no"), {.box = {.grow = 1}});
    popUp.button = AddButton(dialog.buttons, "Confirm", "yes", {.tone = Tone::Primary, .box = {.grow = 1}});
    // Both answers are wired to ClosePopUp alike, so nothing in this wiring tells a yes from a no.
    for (const Ref<Button>& button : {popUp.cancelButton, popUp.button}) {
        button->Wire(popUp, &PopUpManager::ClosePopUp).Wire(ClickFeedback);
    }
    // Sits on the pop-up's root, so the back key's handler is made under the same instance test as
    // the pop-up.
    root.Add<BackButtonHandler>();
}

void BuildToast(Object& root) {
    const Toast toast = AddToast(AddScreen(root, canvas_order::kToast), "Toast");
    FeedbackManager& feedback = root.Add<FeedbackManager>();
    feedback.feedbackPanel = toast.bar.GetObject();
    feedback.feedbackBackground = toast.bar;
    feedback.feedbackText = toast.text;
    feedback.errorColor = kBad;
    feedback.successColor = kGood;
    feedback.infoColor = kBrass;
}

}  // namespace

void BuildDialogs(Scene& scene) {
    if (!PopUpManager::instance) BuildPopUp(scene.Create("PopUpManager"));
    if (!FeedbackManager::instance) BuildToast(scene.Create("FeedbackManager"));
}

}  // namespace railhead
