#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace railhead::ui {

/// One line of text that the player types, pastes or composes.
class TextField : public Control, public DragHandler {
public:
    /// Children of one clipping widget. `display` shows the text and `marker` the caret or the selection.
    Ref<Text> display;
    Ref<Text> placeholder;
    Ref<Widget> marker;
    /// Shown while it is being edited.
    Ref<Widget> focusRing;
    /// For a password: shows dots, and cannot be copied from.
    bool masked = false;
    /// The most characters that can be typed.
    std::size_t limit = 256;

    /// Whenever the text really changes, also from code.
    Event<const std::string&> changed;
    /// Editing ended, for whatever reason but being hidden.
    Event<const std::string&> editEnded;
    /// Enter was pressed; follows `editEnded`.
    Event<const std::string&> submitted;
    /// Escape was pressed; follows `editEnded`.
    Event<> cancelled;

    std::string GetText() const;
    void SetText(std::string_view text);

    /// Takes the keyboard, with the caret at the end.
    void BeginEditing();
    void EndEditing();
    bool IsEditing() const;

private:
    friend class Interface;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDisable() override;
    void PrepareChildren() override;

    void OnText(const TextEvent& event);
    void OnKey(Key key, bool shift, bool control);
    void OnShortcut(Key key);
    void MoveCaret(std::size_t index, bool selecting);
    void EraseToward(std::size_t index);
    void ReplaceSelection(std::string_view text);
    void Store(std::u32string text);
    void ShowText();
    std::size_t Neighbour(int direction) const;
    std::size_t IndexUnder(const Pointer& pointer);

    std::u32string text_;
    /// An input method's unfinished text, shown at the caret.
    std::u32string composing_;
    /// The selection lies between these two.
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;
    float scroll_ = 0;
    double caretMovedAt_ = 0;
};

}  // namespace railhead::ui
