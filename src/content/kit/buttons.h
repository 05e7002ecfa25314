#pragma once

#include <string>
#include <vector>

#include "content/kit/labels.h"
#include "engine/ui/button.h"

namespace railhead::kit {

enum class Tone {
    Secondary,
    /// Brass, for the one main action of a screen.
    Primary,
    Accept,
    Danger,
    /// No background until the mouse is over it.
    Quiet,
};

struct ButtonLook {
    Tone tone = Tone::Secondary;
    /// Stands before the label.
    std::string_view icon;
    /// Label and icon grow with the height.
    Box box;
};

Button& AddButton(Widget& parent, std::string name, const Words& words, const ButtonLook& look = {});
Button& AddIconButton(Widget& parent, std::string name, std::string_view icon, Tone tone = Tone::Secondary,
                      const Box& box = {});
/// A card that can be clicked: a row of a list or, given a `ColumnFlow`, a tile of a grid.
Button& AddCardButton(Widget& parent, std::string name, const Box& box = {});
/// Changes the colours of a button made by `AddButton` or `AddIconButton`.
void SetTone(Button& button, Tone tone);

/// A strip of buttons of which one is chosen, each with a page that is shown while it is.
class Tabs : public Image {
public:
    /// Whenever the choice really changes, also from code.
    Event<int> changed;

    /// The first tab starts as the chosen one.
    Button& AddTab(std::string name, const Words& words, Ref<Widget> page = {});
    void Choose(int index);
    int Chosen() const { return chosen_; }

private:
    struct Tab {
        Ref<Button> button;
        Ref<Widget> page;
    };

    void ShowChoice();

    std::vector<Tab> tabs_;
    int chosen_ = 0;
};

Tabs& AddTabs(Widget& parent, std::string name, const Box& box = {});

}  // namespace railhead::kit
