/*
 * Edits one line of text held as UTF-32, with a caret and a mark as indices into it; the selection
 * is what lies between them. Typing, pasting and erasing all go through ReplaceSelection, which
 * moves the caret and hands the new text to Store, and Store shows it and raises the event. Which
 * field has the keyboard is kept in the Interface, not here. Unfinished input method text stays
 * apart from the real text and is merged in only for display. Scrolling and the marker are worked
 * out anew at each layout.
 */
#include "engine/ui/text_field.h"

#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/unicode.h"

namespace railhead::ui {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkPeriod = 1;
constexpr float kSelectionOpacity = 0.35f;

std::u32string OneLine(std::string_view text) {
    std::u32string line = DecodeUtf8(text);
    std::erase_if(line, IsControl);
    return line;
}

}  // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(text_);
}

void TextField::SetText(std::string_view text) {
    std::u32string line = OneLine(text);
    // Compared after control characters are removed, so text that differs only in those changes
    // nothing and leaves the caret alone.
    if (line == text_) return;
    composing_.clear();
    MoveCaret(line.size(), false);
    Store(std::move(line));
}

bool TextField::IsEditing() const {
    return GetRuntime().Use<Interface>().editing_ == this;
}

void TextField::BeginEditing() {
    if (IsEditing() || !interactable || !IsVisible()) return;
    auto& interface = GetRuntime().Use<Interface>();
    interface.Select(this);
    interface.editing_ = this;
    MoveCaret(text_.size(), false);
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Cleared before the event is raised, so handlers see the field as no longer editing and a
    // nested call returns at once.
    GetRuntime().Use<Interface>().editing_ = nullptr;
    composing_.clear();
    ShowText();
    if (IsVisible()) editEnded.Raise(GetText());
}

void TextField::OnPointerDown(const Pointer& pointer) {
    if (!interactable) return;
    // Read before editing begins, while the text is still scrolled as the player saw it.
    // BeginEditing puts the caret at the end, and a later layout would scroll there.
    const std::size_t index = IndexUnder(pointer);
    Control::OnPointerDown(pointer);
    BeginEditing();
    MoveCaret(std::min(index, text_.size()), false);
}

void TextField::OnDrag(const Pointer& pointer) {
    if (IsEditing()) MoveCaret(IndexUnder(pointer), true);
}

void TextField::OnDisable() {
    Control::OnDisable();
    if (IsEditing()) GetRuntime().Use<Interface>().editing_ = nullptr;
    composing_.clear();
}

void TextField::OnText(const TextEvent& event) {
    // Unfinished text replaces the previous unfinished text and leaves text_ alone, so it raises
    // no change. A finished event clears it and goes in as an ordinary edit.
    composing_ = event.composing ? OneLine(event.text) : U"";
    if (!event.composing) ReplaceSelection(event.text);
    ShowText();
}

void TextField::OnKey(Key key, bool shift, bool control) {
    // While an input method is at work the keys are its own.
    if (!composing_.empty()) return;
    if (control) OnShortcut(key);
    // Without shift, an arrow key closes a selection at its edge instead of stepping: with 2 to 5
    // selected, Left goes to 2 and Right to 5.
    const bool collapses = caret_ != mark_ && !shift;
    switch (key) {
        case Key::Left:
            return MoveCaret(collapses ? std::min(caret_, mark_) : Neighbour(-1), shift);
        case Key::Right:
            return MoveCaret(collapses ? std::max(caret_, mark_) : Neighbour(1), shift);
        case Key::Home:
            return MoveCaret(0, shift);
        case Key::End:
            return MoveCaret(text_.size(), shift);
        case Key::Backspace:
            return EraseToward(Neighbour(-1));
        case Key::Delete:
            return EraseToward(Neighbour(1));
        case Key::Escape:
            EndEditing();
            return cancelled.Raise();
        case Key::Enter:
            EndEditing();
            return submitted.Raise(GetText());
        default:
            return;
    }
}

void TextField::OnShortcut(Key key) {
    Device& device = GetRuntime().Use<Device>();
    if (key == Key::A) {
        mark_ = 0;
        MoveCaret(text_.size(), true);
    } else if (key == Key::V) {
        ReplaceSelection(device.Clipboard());
    } else if ((key == Key::C || key == Key::X) && !masked && caret_ != mark_) {
        const auto [begin, end] = std::minmax(caret_, mark_);
        device.SetClipboard(EncodeUtf8(text_.substr(begin, end - begin)));
        if (key == Key::X) ReplaceSelection("");
    }
}

// The index is taken as it is, so callers keep it within the text. Noting the time restarts the
// blink, which keeps the caret visible while it moves.
void TextField::MoveCaret(std::size_t index, bool selecting) {
    caret_ = index;
    if (!selecting) mark_ = index;
    caretMovedAt_ = GetRuntime().GetClock().time;
}

void TextField::EraseToward(std::size_t index) {
    // Without a selection, the character to erase is selected first. At the edge of the text the
    // index equals the caret, so nothing is erased and Store sees no change.
    if (caret_ == mark_) mark_ = index;
    ReplaceSelection("");
}

void TextField::ReplaceSelection(std::string_view text) {
    const std::size_t begin = std::min(caret_, mark_);
    std::u32string edited = text_;
    edited.erase(begin, std::max(caret_, mark_) - begin);
    // The inner min keeps the unsigned subtraction from wrapping when the text is already over the
    // limit, as SetText can make it. With a limit of 256, 250 remaining characters leave room for
    // 6, and 300 leave room for none.
    const std::u32string added = OneLine(text).substr(0, limit - std::min(limit, edited.size()));
    edited.insert(begin, added);
    MoveCaret(begin + added.size(), false);
    Store(std::move(edited));
}

// Callers move the caret first, because ShowText inserts at caret_, which must lie within the new
// text.
void TextField::Store(std::u32string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    changed.Raise(GetText());
}

void TextField::ShowText() {
    std::u32string shown = std::u32string(text_).insert(caret_, composing_);
    if (masked) shown.assign(shown.size(), U'•');
    if (display) display->SetLiteral(EncodeUtf8(shown));
    if (placeholder) placeholder->opacity = shown.empty() ? 1 : 0;
}

std::size_t TextField::Neighbour(int direction) const {
    if (caret_ == (direction < 0 ? 0 : text_.size())) return caret_;
    // Steps on until a character begins, so an accent is never parted from its letter: from behind
    // "e" and U+0301 at index 2, a step left lands on 0.
    std::size_t index = caret_ + direction;
    while (!BeginsCharacter(text_, index)) index += direction;
    return index;
}

std::size_t TextField::IndexUnder(const Pointer& pointer) {
    if (!display) return text_.size();
    // The display may also hold unfinished text, so its index can exceed the length of text_.
    return std::min(text_.size(), display->IndexAt(display->ToScreen().Inverse()(pointer.position).x));
}

void TextField::PrepareChildren() {
    const bool editing = IsEditing();
    if (focusRing) focusRing->opacity = editing ? 1 : 0;
    if (!display || !marker) return;
    ShowText();

    const float room = PlacedSize().x - display->ParentWidget()->box.margin.Sum().x - kCaretWidth;
    const float length = display->OffsetOf(text_.size() + composing_.size());
    const float caret = display->OffsetOf(caret_ + composing_.size());
    // While composing, the two offsets enclose the unfinished text, so the marker highlights it
    // like a selection.
    const float mark = display->OffsetOf(composing_.empty() ? mark_ : caret_);
    // Scrolls just far enough to show the caret, but not beyond the caret or the end of the text.
    // With room 100, length 250 and caret 180, a scroll of 0 becomes 80; moving the caret back to
    // 50 then makes it 50.
    scroll_ = editing ? std::max(0.0f, std::min({std::max(scroll_, caret - room), caret, length - room})) : 0;
    display->box = {.anchor = kAlongLeft, .position = {-scroll_, 0}, .size = {length + kCaretWidth, kFit}};

    const bool blinkOn =
        std::fmod(GetRuntime().GetClock().time - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2;
    marker->box.position.x = std::min(caret, mark) - scroll_;
    marker->box.size.x = std::max(std::abs(caret - mark), kCaretWidth);
    marker->opacity = caret != mark ? kSelectionOpacity : static_cast<float>(blinkOn);
    if (!editing) marker->opacity = 0;
}

}  // namespace railhead::ui
