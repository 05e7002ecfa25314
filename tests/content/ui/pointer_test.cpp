/*
 * Drives presses, drags, drops, wheel and shortcuts through the interface and checks which widget
 * hears them. A finger belongs to the widget it went down on until it is lifted or cancelled, or
 * the widget goes away, and the tests probe each of these endings. The last group does the same
 * for scrolling lists, where a drag over a row must move the list and not click the row.
 */
#include "content/ui/desk.h"

namespace railhead::test {
namespace {

using Pointers = Desk;

/// Writes down what a game's behaviour would hear.
class Listener : public Behaviour, public PressHandler, public DragHandler, public DropHandler {
public:
    std::vector<std::string> heard;

private:
    void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
    void OnDrag(const Pointer& pointer) override { Note("drag", pointer); }
    void OnDrop(const Pointer& pointer) override { heard.push_back("drop " + pointer.dragged->name); }
    void Note(const char* what, const Pointer& pointer) {
        heard.push_back(
            fmt::format("{} {} at {},{}", what, pointer.finger, pointer.position.x, pointer.position.y));
    }
};

class Follower : public Behaviour, public DragHandler {
    // Without this the dragged widget, which stays under the finger, would itself be what the
    // pointer finds, and the drop would miss the target below.
    void OnBeginDrag(const Pointer& /*pointer*/) override { GetObject().Get<Widget>()->passThrough = true; }
    void OnDrag(const Pointer& pointer) override {
        GetObject().Get<Widget>()->SetScreenPosition(pointer.position);
    }
};

TEST_F(Pointers, AButtonClicksOnlyOnReleaseInsideWhileInteractable) {
    int clicks = 0;
    Button& button = AddButton(screen, "Play", "Play").Wire([&] { ++clicks; });

    const Vec2 middle = hand.Hold("Play");
    EXPECT_EQ(clicks, 0);
    // Three presses that must not click: released outside, begun outside, and cancelled while over
    // the button.
    hand.Up({10, 10});
    hand.Down({10, 10});
    hand.Up(middle);
    hand.Hold("Play");
    // A pushed event is only queued; the step after it lets the interface handle it.
    world.runtime.GetInput().Push(PointerEvent{PointerEvent::Kind::Cancel, 0, middle});
    world.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsHeld());

    hand.Press("Play");
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    hand.Press("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, WiredActionsRunFirstAndSurviveClearingDuringAClick) {
    std::vector<std::string> ran;
    Button& button = AddButton(screen, "Confirm", "Yes");
    // Clears the list it is being run from. The second action is gone before its turn, and the one
    // added here waits for the next click; the wired one isn't in that list and runs both times.
    button.AddAction(screen, [&] {
        button.ClearActions();
        button.AddAction(screen, [&] { ran.push_back("next"); });
        ran.push_back("added");
    });
    button.AddAction(screen, [&] { ran.push_back("cleared"); });
    button.Wire([&] { ran.push_back("wired " + interface.Selected()->name); });

    hand.Press("Confirm");
    hand.Press("Confirm");
    EXPECT_THAT(ran, ElementsAre("wired Confirm", "added", "wired Confirm", "next"));
}

TEST_F(Pointers, ACoveredOrHiddenButtonGetsNeitherClickNorShortcut) {
    int clicks = 0;
    Button& button =
        AddButton(screen, "Roll", "Roll", {.box = {.anchor = kBottomLeft}}).Wire([&] { ++clicks; });
    AddShortcut(button, Key::Space, "Space");
    const Vec2 middle = button.ScreenRect().Centre();
    const auto tryEverything = [&] {
        hand.Down(middle);
        hand.Up(middle);
        hand.PressKey(Key::Space);
    };
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<harness::UiError>(HasSubstr(text));
    };

    // The dialog's canvas is ordered above the screen and covers the button. Its dismissal is made
    // visible as an opacity of 0.5.
    const Dialog dialog = AddDialog(AddScreen(world.Create("Popups"), 1), "Leave", "Leave?", "");
    dialog.modal.dismissed.Subscribe(screen, [&] { dialog.modal.opacity = 0.5f; });
    dialog.modal.SetVisible(true);
    // A press on the panel itself must not dismiss the dialog; only one beside it does, as the
    // press on the button's place then shows.
    hand.Press("Leave/Panel");
    EXPECT_EQ(dialog.modal.opacity, 1);
    tryEverything();
    EXPECT_EQ(dialog.modal.opacity, 0.5f);
    EXPECT_THAT([&] { hand.Press("Roll"); }, refusal("covered by \"Popups/Leave\""));

    dialog.modal.SetVisible(false);
    button.SetVisible(false);
    tryEverything();
    EXPECT_THAT([&] { hand.Press("Roll"); }, refusal("hidden"));
    EXPECT_EQ(clicks, 0);

    button.SetVisible(true);
    tryEverything();
    // One from the click and one from the shortcut.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, TwoFingersHoldTwoControlsAtOnce) {
    // The stick's area is the left half of the screen, up to x = 960.
    const Stick stick = AddStick(screen, "Move", {.anchor = {{0, 0}, {0.5f, 1}}}, kBottomLeft, {200, 200});
    const Listener& listener = stick.area.GetObject().Add<Listener>();
    std::vector<bool> shield;
    Record(AddActionButton(screen, "Shield", "shield", {.anchor = kBottomRight}).button.held, shield);

    hand.Down({200, 200}, 0);
    const Vec2 onShield = hand.Hold("Shield", 1);
    hand.Move({201, 200}, 0);
    // Far outside the area by now, but the finger still belongs to the stick, and Shield stays
    // held by the other one.
    hand.Move({1500, 300}, 0);
    hand.Up({1500, 300}, 0);
    EXPECT_THAT(shield, ElementsAre(true));
    hand.Up(onShield, 1);
    EXPECT_THAT(shield, ElementsAre(true, false));

    // The stick leaves the mouse alone: the press counts as on no widget, and the listener hears
    // nothing more.
    hand.Down({200, 200}, kMouseFinger);
    EXPECT_FALSE(interface.IsPressOnWidget());
    EXPECT_THAT(listener.heard, ElementsAre("down 0 at 200,200", "drag 0 at 201,200", "drag 0 at 1500,300",
                                            "up 0 at 1500,300"));
}

TEST_F(Pointers, AControlThatGoesAwayUnderAFingerIsLetGo) {
    int clicks = 0;
    Button& button = AddButton(screen, "Play", "Play").Wire([&] { ++clicks; });
    const Vec2 middle = hand.Hold("Play");
    button.SetVisible(false);
    // The hold is dropped during a step, so the button must be hidden for one; shown again, it
    // doesn't pick the old press up.
    world.Step();
    button.SetVisible(true);
    EXPECT_FALSE(button.IsHeld());
    hand.Up(middle);

    hand.Hold("Play");
    button.GetObject().Destroy();
    world.Step();
    // Lifting the finger after its button is destroyed must reach nothing.
    hand.Up(middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, ADraggedRowFollowsTheFingerAndIsDroppedOnWhatLiesUnderIt) {
    // At 2/3 of a pixel to the unit, SetScreenPosition has to convert, or the row would end up
    // beside the finger.
    world.runtime.GetInput().screenSize = {1280, 720};
    Image& team = AddPanel(screen, "Team", {.anchor = kMiddleRight, .size = {400, 400}});
    const Listener& listener = team.GetObject().Add<Listener>();
    Button& row =
        AddCardButton(screen, "Dusty", {.size = {300, kFit}}).Wire([] { ADD_FAILURE() << "clicked"; });
    row.GetObject().Add<Follower>();

    hand.DragOnto("Dusty", "Team");
    // The press began on the row, so the team hears only the drop.
    EXPECT_THAT(listener.heard, ElementsAre("drop Dusty"));
    EXPECT_LT(glm::distance(row.ScreenPosition(), team.ScreenRect().Centre()), 0.01f);
}

class Lists : public Desk {
protected:
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            AddCardButton(list.items, fmt::format("Row{}", i)).Wire([this, i] { clicked.push_back(i); });
        }
    }

    List list = AddList(screen, "List", {.box = {.size = {600, 400}}, .whenEmpty = "Nobody here", .gap = 12});
    std::vector<int> clicked;
};

TEST_F(Lists, ScrollByDragAndWheelWithinTheirContentAndClickNothingOnTheWay) {
    AddRows(10);
    hand.Drag("Row2", {0, 200});
    EXPECT_NEAR(list.view.Offset(), 200, 0.01f);
    hand.Scroll("List", 50);
    // A row and its gap take 100, with no gap after the last: 1000 - 12 of content less 400 of
    // view leave 588, where the wheel is stopped.
    EXPECT_EQ(list.view.Offset(), 10 * 100 - 12 - 400);
    EXPECT_THAT(clicked, IsEmpty());

    EXPECT_EQ(interface.WidgetAt(hand.Find("Row4").ScreenRect().Centre()), nullptr)
        << "clipped rows take no input";
    // The hand scrolls the row into view before it presses, which is why the offset ends at 0.
    hand.Press("Row0");
    EXPECT_THAT(clicked, ElementsAre(0));
    EXPECT_EQ(list.view.Offset(), 0);
}

TEST_F(Lists, GlideOnAfterAFlingAndComeToRest) {
    AddRows(100);
    const Vec2 start = hand.Hold("Row3");
    hand.Move(start + Vec2(0, 40));
    // The finger itself moves the list by only 80; whatever lies beyond that comes from the glide.
    hand.Up(start + Vec2(0, 80));
    world.Run(3s);
    const float rest = list.view.Offset();
    EXPECT_GT(rest, 400);
    world.Run(1s);
    EXPECT_EQ(list.view.Offset(), rest);
}

TEST_F(Lists, FollowTheirEndOnlyWhileThereAndShowAnEmptyState) {
    list.view.followsEnd = true;
    world.Step();
    EXPECT_EQ(hand.Read("List"), "Nobody here");
    AddRows(5);
    world.Step();
    EXPECT_FALSE(hand.IsVisible("Empty"));
    // Five rows are 488 high, 88 more than the view, and the list has followed to that end.
    EXPECT_EQ(list.view.Offset(), 88);

    // Away from the end the list stops following, so more rows leave the offset alone.
    list.view.ScrollTo(10);
    AddRows(5);
    EXPECT_EQ(list.view.Offset(), 10);
    list.items.GetObject().DestroyChildren();
    world.Step(2);
    EXPECT_EQ(list.view.Offset(), 0);
    EXPECT_TRUE(hand.IsVisible("Empty"));
}

}  // namespace
}  // namespace railhead::test
