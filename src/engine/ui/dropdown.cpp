/*
 * Opens a list of options in a floating layer that fills the canvas, and keeps the chosen index
 * within the options. `layer_` is set exactly while the list is open, and `Close` works from it.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/modal.h"

namespace railhead::ui {
namespace {

constexpr float kListGap = 8;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    // Fits the old value to the new options and renews the caption: value 4 with three options
    // left becomes 2 and raises `changed`.
    SetValue(value_);
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1 and the outer max makes it 0, which is why the caption
    // checks for an empty list.
    index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->SetLiteral(options_.empty() ? "" : options_[index]);
    if (std::exchange(value_, index) != index) changed.Raise(index);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    // Emptied first, so a second call while the layer is being hidden or destroyed returns at
    // once.
    const Ref<Widget> layer = std::exchange(layer_, nullptr);
    if (!layer) return;
    layer->SetVisible(false);
    layer->GetObject().Destroy();
}

void Dropdown::OnClick(const Pointer& /*pointer*/) {
    Canvas* canvas = FindCanvas();
    if (!interactable || IsOpen() || options_.empty() || !buildList || !canvas) return;

    Modal& layer = canvas->Add<Modal>("DropdownList", {.anchor = kFill, .floating = true});
    layer.tint = kClear;
    layer.dismissed.Subscribe(*this, &Dropdown::Close);
    layer_ = layer;
    PlaceList(buildList(*this, layer), layer);
    opened.Raise();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::PlaceList(Widget& list, Widget& layer) {
    const Rect own = layer.ToScreen().Inverse().Bounds(ScreenRect());
    const float roomBelow = own.min.y - 2 * kListGap;
    const float roomAbove = layer.Size().y - own.max.y - 2 * kListGap;
    const float wanted = WantedHeight(list, own.Size().x);
    // A list that wants 300 with 200 below and 500 above opens above at 300; one that wants 600 is
    // cut to 500.
    const bool below = wanted <= roomBelow || roomBelow >= roomAbove;
    const float height = std::min(wanted, below ? roomBelow : roomAbove);
    const float bottom = below ? own.min.y - kListGap - height : own.max.y + kListGap;
    list.box = {.anchor = kBottomLeft, .position = {own.min.x, bottom}, .size = {own.Size().x, height}};
}

}  // namespace railhead::ui
