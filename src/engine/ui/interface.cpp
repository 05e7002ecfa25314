/*
 * Draws the canvases, finds the widget under a point and hands keys and text to whoever should
 * have them. In the input phase `Run` passes each event to a `Handle` overload, which serves the
 * field being edited first, then an open dropdown's Escape, then the shortcuts of buttons.
 * `editing_`, `selected_` and `heldShortcuts_` carry over from event to event. Canvases enter and
 * leave `canvases_` themselves; they are drawn in sorted order and searched in reverse, so the
 * topmost is hit first.
 */
#include "engine/ui/interface.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/text_field.h"

namespace railhead::ui {
namespace {

void Empty(DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

}  // namespace

Interface::Interface(Runtime& runtime) : runtime_(runtime) {}

Interface::~Interface() = default;

void Interface::Run(Phase phase) {
    if (phase == Phase::Layout) TellDeviceOfTyping();
    if (phase != Phase::Input) return;
    // Holds for the events of one input phase only.
    tookKeys_ = false;
    pointers_.ForgetHidden();
    const std::span<const InputEvent> events = runtime_.GetInput().Events();
    for (const InputEvent& event : events) std::visit([this](const auto& kind) { Handle(kind); }, event);
    if (!events.empty() || !runtime_.IsHeadless()) pointers_.RefreshHover();
}

const Drawing& Interface::Draw(Vec3 eye) {
    const Runtime::Scope scope(runtime_);
    if (!atlas_) atlas_ = std::make_unique<Atlas>();
    Paint(eye);
    if (atlas_->IsFull()) {
        // Most of what fills it is no longer shown.
        atlas_->Clear();
        // What was painted so far refers to places in the atlas that were just cleared, so both
        // lists are built anew. If that still does not fit, the atlas grows until it does or can
        // grow no more.
        Paint(eye);
    }
    while (atlas_->IsFull() && atlas_->Grow()) Paint(eye);
    atlas_->Publish(drawing_);
    return drawing_;
}

void Interface::Paint(Vec3 eye) {
    Empty(drawing_.world);
    Empty(drawing_.screen);
    std::vector<Canvas*> inWorld;
    for (Canvas* canvas : Canvases()) {
        if (canvas->space == Canvas::Space::World) {
            inWorld.push_back(canvas);
        } else {
            canvas->Draw(*atlas_, drawing_.screen);
        }
    }
    // The sort is stable, so canvases at the same distance keep their `order`.
    std::ranges::stable_sort(inWorld, std::greater(), [eye](const Canvas* canvas) {
        return glm::distance(eye, canvas->GetObject().Position());
    });
    for (Canvas* canvas : inWorld) canvas->Draw(*atlas_, drawing_.world);
}

std::vector<Canvas*> Interface::Canvases() const {
    std::vector<Canvas*> sorted = canvases_;
    // Canvases are appended when enabled, and a stable sort keeps the later of two equals on top.
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

Widget* Interface::WidgetAt(Vec2 pixels, int finger) const {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->space == Canvas::Space::World) continue;
        if (Widget* widget = (*canvas)->WidgetAt(pixels, finger)) return widget;
    }
    return nullptr;
}

bool Interface::CanReach(Widget& widget, int finger) const {
    if (!widget.IsVisible()) return false;
    const Vec2 middle = widget.ScreenRect().Centre();
    const Widget* hit = WidgetAt(middle, finger);
    const bool onScreen = Rect{{}, runtime_.GetInput().screenSize}.Contains(middle);
    // Only the middle counts: a widget covered there is out of reach even if its edges show. The
    // hit may be a part of the widget, such as a button's label.
    return onScreen && hit && hit->GetObject().IsWithin(widget.GetObject());
}

void Interface::Select(Widget* widget) {
    if (editing_ && editing_.Get() != widget) editing_->EndEditing();
    selected_ = widget ? &widget->GetObject() : nullptr;
}

void Interface::KeepTypingWithin(const Object& object) {
    if (editing_ && !editing_->GetObject().IsWithin(object)) editing_->EndEditing();
}

void Interface::TellDeviceOfTyping() {
    if (editing_) {
        const Rect area = editing_->ScreenRect();
        // Repeated in each layout phase while a field is edited, so the device hears of the
        // field's current area.
        runtime_.Use<Device>().BeginTyping({area.min, area.Size()});
    } else if (Device* device = runtime_.FindSystem<Device>()) {
        device->EndTyping();
    }
}

void Interface::Handle(const KeyEvent& event) {
    if (event.key == Key::Shift) shift_ = event.down;
    if (event.key == Key::Control) control_ = event.down;
    // Comes before the check for typing, so a shortcut held when typing began is still let go.
    if (!event.down) return ReleaseShortcut(event.key);

    const Ref<Dropdown> dropdown = selected_ ? selected_->Get<Dropdown>() : nullptr;
    if (editing_) {
        // Keys pressed while typing stop here and never set off a shortcut.
        tookKeys_ = true;
        if (event.key == Key::Tab) return EditNextField();
        editing_->OnKey(event.key, shift_, control_);
    } else if (event.key == Key::Escape && dropdown && dropdown->IsOpen()) {
        tookKeys_ = true;
        dropdown->Close();
    } else if (!event.repeat) {
        PressShortcut(event.key);
    }
}

void Interface::Handle(const TextEvent& event) {
    if (editing_) editing_->OnText(event);
}

void Interface::PressShortcut(Key key) {
    // Lets go of a button still held by this key, in case its release never arrived.
    ReleaseShortcut(key);
    for (const Canvas* canvas : Canvases()) {
        for (const Ref<Button>& button : canvas->GetObject().GetAllInChildren<Button>(Search::ActiveOnly)) {
            // The first match within reach takes the key, so one press clicks at most one button.
            if (button->shortcut != key || !CanReach(*button)) continue;
            // The back key means one thing at a time.
            if (key == Key::Escape) tookKeys_ = true;
            heldShortcuts_[key] = button;
            // Called through `PressHandler` because `Control` makes the override protected. The
            // button is held until the key is released, though its click comes at once.
            static_cast<PressHandler&>(*button).OnPointerDown({});
            return button->Click();
        }
    }
}

void Interface::ReleaseShortcut(Key key) {
    const auto held = heldShortcuts_.extract(key);
    // The entry is already out of the map when the button reacts, and its reference may have
    // become empty meanwhile.
    if (held && held.mapped()) static_cast<PressHandler&>(*held.mapped()).OnPointerUp({});
}

void Interface::EditNextField() {
    const Canvas* canvas = editing_->FindCanvas();
    if (!canvas) return;
    std::vector<Ref<TextField>> fields = canvas->GetObject().GetAllInChildren<TextField>(Search::ActiveOnly);
    if (shift_) std::ranges::reverse(fields);
    // Puts the current field first so the search goes on from it and wraps round: editing C among
    // A B C D gives C D A B and tries D first; with Shift the order is C B A D and B comes first.
    std::ranges::rotate(fields, std::ranges::find(fields, editing_));
    for (const Ref<TextField>& field : fields) {
        if (field != editing_ && field->interactable && CanReach(*field)) return field->BeginEditing();
    }
}

}  // namespace railhead::ui
