/*
 * Works sliders, dropdowns, toggles, tabs and text fields through simulated presses and keys, and
 * compares what they show with what they report. Events are recorded into vectors, so a report too
 * many fails a test just as a lost one does. The text tests share a form with two fields and
 * follow the keyboard from the press that starts typing to the key or press that ends it.
 */
#include "content/ui/desk.h"
#include "engine/device/device.h"

namespace railhead::test {
namespace {

using Controls = Desk;

TEST_F(Controls, ASliderClampsAndReportsOnlyRealChanges) {
    Slider& slider = AddSlider(screen, "Volume");
    slider.SetRange(0, 10, 1);
    std::vector<float> values;
    Record(slider.changed, values);

    // The press lands in the middle and gives 5. Then 5.2 rounds to the step already set and
    // reports nothing, and NaN and -3 together report a single 0. The drag reports twice: 5 where
    // it takes hold, then 10, clamped at the right end.
    hand.Press("Volume");
    slider.SetValue(5.2f);
    slider.SetValue(std::nanf(""));
    slider.SetValue(-3);
    hand.Drag("Volume", {800, 0});
    EXPECT_THAT(values, ElementsAre(5, 0, 5, 10));
    EXPECT_NEAR(slider.handle->ScreenPosition().x, slider.track->ScreenRect().max.x, 0.01f);
}

TEST_F(Controls, ADropdownOpensOutOfItsListAndReportsOnlyRealChanges) {
    // The list is only 100 units high, so nine options can be chosen only if the open dropdown
    // isn't clipped by it.
    Widget& rows = AddList(screen, "List", {.box = {.anchor = kBottom, .size = {600, 100}}}).items;
    Dropdown& dropdown = AddDropdown(rows, "Region", {"a", "b", "c", "d", "e", "f", "g", "h", "<b>i"});
    std::vector<int> values;
    Record(dropdown.changed, values);

    // Choosing 8 again is no change, and 99 clamps to the same 8, so neither reports; -1 clamps to
    // 0 and does.
    hand.Choose("Region", 8);
    EXPECT_EQ(hand.Read("Region"), "<b>i");
    hand.Choose("Region", 8);
    dropdown.SetValue(99);
    dropdown.SetValue(-1);
    EXPECT_THAT(values, ElementsAre(8, 0));

    hand.Press("Region");
    hand.PressKey(Key::Escape);
    EXPECT_TRUE(interface.HasKeyboard()) << "the game must not take the same Escape as its back key";
    EXPECT_FALSE(dropdown.IsOpen());
    hand.Press("Region");
    // Hiding an ancestor of the dropdown must take its open list away too, although that list is
    // drawn outside the rows.
    rows.SetVisible(false);
    EXPECT_FALSE(hand.IsVisible("DropdownList"));
}

TEST_F(Controls, TogglesAndTabsShowTheirState) {
    Widget& column = AddColumn(screen, {.size = {600, kFit}});
    std::vector<bool> states;
    Record(AddToggle(column, "Music").changed, states);
    Tabs& tabs = AddTabs(column, "Tabs");
    tabs.AddTab("Game", "Game", AddGroup(screen, "GamePage"));
    tabs.AddTab("Sound", "Sound", AddGroup(screen, "SoundPage"));
    EXPECT_FALSE(hand.IsVisible("SoundPage"));

    hand.Press("Music");
    hand.Press("Sound");
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_TRUE(hand.IsVisible("Music/On") && hand.IsVisible("SoundPage"));
    EXPECT_FALSE(hand.IsVisible("Music/Off") || hand.IsVisible("GamePage"));
}

// The fields are built by member initialisers, which works because Desk, and with it the screen,
// is constructed first.
class Typing : public Desk {
protected:
    Widget& form = AddColumn(screen, {.size = {600, kFit}});
    TextField& name = AddField(form, "Name", "Your name");
    TextField& password = AddField(form, "Password", "Password");
    Device& device = world.runtime.Use<Device>();
};

TEST_F(Typing, EditsAtTheCaretByWholeCharacters) {
    // No field has the keyboard yet, so this text must not turn up in the name later.
    hand.Type("unheard");
    hand.Press("Name");
    EXPECT_TRUE(device.Typing());
    hand.Type("Жe\u0301牛x");
    // With the caret before the x, the first Backspace takes 牛 and the second takes e together
    // with its combining accent, two code points but one character.
    hand.PressKey(Key::Left);
    hand.PressKey(Key::Backspace);
    hand.PressKey(Key::Backspace);
    hand.Type("<b>");
    EXPECT_EQ(hand.Read("Name"), "Ж<b>x");

    // The caret stands before the x, so this selects and cuts "Ж<b>". Delete at the end of the
    // remaining "x" does nothing, and the paste goes behind it.
    hand.PressKey(Key::Home, Key::Shift);
    hand.PressKey(Key::X, Key::Control);
    hand.PressKey(Key::End);
    hand.PressKey(Key::Delete);
    hand.PressKey(Key::V, Key::Control);
    EXPECT_EQ(name.GetText(), "xЖ<b>");
}

TEST_F(Typing, PastesOneCleanLineWithinTheLimitAndKeepsTheCaretInView) {
    name.limit = 100;
    device.SetClipboard("a\r\nb\xFF" + std::string(1000, 'W'));
    hand.Press("Name");
    hand.PressKey(Key::V, Key::Control);
    // The line break is dropped and the invalid byte becomes one replacement character: a, b, that
    // one and 97 W make up the limit of 100.
    EXPECT_EQ(name.GetText(), "ab\uFFFD" + std::string(97, 'W'));
    EXPECT_TRUE(name.ScreenRect().Contains(name.marker->ScreenRect().Centre()));
}

TEST_F(Typing, ShowsAnInputMethodsTextButKeepsOnlyWhatItCommits) {
    std::vector<std::string> changes;
    Record(name.changed, changes);
    hand.Press("Name");
    world.runtime.GetInput().Push(TextEvent{"niu", true});
    // While a composition is open, Enter belongs to the input method: the provisional "niu" stays
    // on show and isn't reported as a change.
    hand.PressKey(Key::Enter);
    EXPECT_EQ(hand.Read("Name"), "niu");
    hand.Type("牛");
    EXPECT_EQ(hand.Read("Name"), "牛");
    EXPECT_THAT(changes, ElementsAre("牛"));
}

TEST_F(Typing, NeverShowsOrCopiesAPassword) {
    password.masked = true;
    hand.Fill("Password", "sécret");
    hand.PressKey(Key::A, Key::Control);
    hand.PressKey(Key::C, Key::Control);
    // Masking goes by character: the six of "sécret" take seven bytes in UTF-8 but show six
    // bullets.
    EXPECT_EQ(hand.Read("Password"), "••••••");
    EXPECT_EQ(password.GetText(), "sécret");
    EXPECT_EQ(device.Clipboard(), "");
}

TEST_F(Typing, EndsOnTabEnterOrAPressElsewhereAndHoldsBackShortcuts) {
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
    for (TextField* field : {&name, &password}) {
        Record(field->editEnded, ended);
        Record(field->submitted, submitted);
    }
    AddButton(form, "Roll", "Roll").Wire([] { ADD_FAILURE() << "rolled"; }).shortcut = Key::Space;

    hand.Fill("Name", "one");
    // The field has the keyboard, so Space must not fire the button's shortcut. It adds no blank
    // to "one" either, since text arrives through Type.
    hand.PressKey(Key::Space);
    hand.PressKey(Key::Tab);
    hand.Type("two");
    hand.PressKey(Key::Enter);
    hand.Fill("Name", "three");
    hand.Down({5, 5});
    // Tab, Enter and the press elsewhere each end the editing once, but only Enter submits.
    EXPECT_THAT(ended, ElementsAre("one", "two", "three"));
    EXPECT_THAT(submitted, ElementsAre("two"));
    EXPECT_FALSE(interface.HasKeyboard());
    EXPECT_FALSE(device.Typing());
}

}  // namespace
}  // namespace railhead::test
