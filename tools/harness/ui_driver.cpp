/*
 * Finds widgets by path and works them through queued pointer, wheel, key and text events. A
 * gesture first asks `Reach` for a point where the widget can be touched, which throws when there
 * is none, and then sends its events there. `Send` runs one step after each event, so the
 * interface reacts to one before the next arrives.
 */
#include "harness/ui_driver.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace railhead::harness {
namespace {

constexpr int kDragSteps = 4;
constexpr int kRestFrames = 8;
constexpr int kFinger = 0;

// The last name must be the object's own, while earlier names may belong to any ancestor, near or
// far: "Menu/Play" matches Menu/Panel/Play. The recursion tries each ancestor in turn, so a
// namesake in the wrong place does not end the search.
bool Matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

// Later matches replace earlier ones, so the result is the topmost only as long as canvases and
// children come in drawing order. Null when no active widget matches.
ui::Widget* UiDriver::Lookup(std::string_view path) const {
    ui::Widget* topmost = nullptr;
    for (const ui::Canvas* canvas : runtime_.Use<ui::Interface>().Canvases()) {
        for (const auto& widget : canvas->GetObject().GetAllInChildren<ui::Widget>(Search::ActiveOnly)) {
            if (Matches(widget->GetObject(), path)) topmost = widget.Get();
        }
    }
    return topmost;
}

void UiDriver::ThrowMissing(std::string_view path) const {
    // An active match here means that the path was right and only the wanted type was wrong.
    if (Lookup(path)) throw UiError(fmt::format("\"{}\" is another kind of widget", path));
    const bool hidden =
        std::ranges::any_of(runtime_.FindAll<ui::Widget>(Search::All),
                            [&](const auto& widget) { return Matches(widget->GetObject(), path); });
    throw UiError(fmt::format("\"{}\" {}", path, hidden ? "is hidden" : "does not exist"));
}

Vec2 UiDriver::Reach(ui::Widget& widget) const {
    const Runtime::Scope scope(runtime_);
    const ui::Interface& interface = runtime_.Use<ui::Interface>();
    // Goes from the innermost list outward and scrolls a list only while the widget is still out
    // of reach.
    for (ui::Widget* parent = widget.ParentWidget(); parent; parent = parent->ParentWidget()) {
        auto* list = dynamic_cast<ui::ScrollView*>(parent);
        if (list && !interface.CanReach(widget, kFinger)) list->Reveal(widget);
    }
    // Read after the scrolling, which may have moved the widget.
    const Vec2 middle = widget.ScreenRect().Centre();
    if (interface.CanReach(widget, kFinger)) return middle;

    const ui::Widget* cover = widget.IsVisible() ? interface.WidgetAt(middle, kFinger) : nullptr;
    const std::string reason =
        cover ? fmt::format("is covered by \"{}\"", cover->GetObject().Path()) : "is out of reach";
    throw UiError(fmt::format("\"{}\" {}", widget.GetObject().Path(), reason));
}

std::string UiDriver::Read(std::string_view path) const {
    std::vector<std::string> lines;
    for (const auto& text : Find(path).GetObject().GetAllInChildren<ui::Text>(Search::ActiveOnly)) {
        // Empty and fully transparent texts are left out; if nothing remains, the result is an
        // empty string.
        if (!text->GetText().empty() && text->opacity > 0) lines.push_back(text->ShownText());
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

void UiDriver::Press(ui::Widget& widget) {
    const Vec2 middle = Reach(widget);
    Down(middle);
    Up(middle);
}

// Leaves the finger down; the caller lifts it with `Up` and the same finger.
Vec2 UiDriver::Hold(std::string_view path, int finger) {
    const Vec2 middle = Reach(Find(path));
    Down(middle, finger);
    return middle;
}

void UiDriver::Drag(std::string_view path, Vec2 pixels) {
    const Vec2 start = Hold(path);
    // A drag of 100 pixels moves to 25, 50, 75 and then 100.
    for (int step = 1; step <= kDragSteps; ++step)
        Move(start + pixels * (static_cast<float>(step) / kDragSteps));
    // The finger rests before it lifts, so the release does not follow straight on movement.
    for (int frame = 0; frame < kRestFrames; ++frame) step_();
    Up(start + pixels);
}

void UiDriver::DragOnto(std::string_view path, std::string_view target) {
    // Taken before the target's place is read, since reaching the source may scroll a list that
    // holds both.
    const Vec2 start = Reach(Find(path));
    Drag(path, Find(target).ScreenRect().Centre() - start);
}

void UiDriver::Scroll(std::string_view path, float notches) {
    Send(WheelEvent{Reach(Find(path)), {0, -notches}});
}

void UiDriver::Choose(std::string_view path, int option) {
    Press(path);
    Press(fmt::format("DropdownList/Option{}", option));
}

void UiDriver::Fill(std::string_view path, std::string_view text) {
    Press(path);
    PressKey(Key::A, Key::Control);
    // Typed over the selection that Control+A makes, so the old text is replaced.
    Type(text);
}

void UiDriver::Down(Vec2 position, int finger) {
    Send(PointerEvent{PointerEvent::Kind::Down, finger, position});
}

void UiDriver::Move(Vec2 position, int finger) {
    Send(PointerEvent{PointerEvent::Kind::Move, finger, position});
}

void UiDriver::Up(Vec2 position, int finger) {
    Send(PointerEvent{PointerEvent::Kind::Up, finger, position});
}

void UiDriver::Type(std::string_view text) {
    Send(TextEvent{std::string(text)});
}

void UiDriver::PressKey(Key key, std::optional<Key> modifier) {
    std::vector<InputEvent> events{KeyEvent{key, true}, KeyEvent{key, false}};
    // The modifier goes down first and comes up last, around the key's own two events. All four
    // are queued before the single step.
    if (modifier) events = {KeyEvent{*modifier, true}, events[0], events[1], KeyEvent{*modifier, false}};
    for (InputEvent& event : events) runtime_.GetInput().Push(std::move(event));
    step_();
}

void UiDriver::Send(InputEvent event) {
    runtime_.GetInput().Push(std::move(event));
    step_();
}

}  // namespace railhead::harness
