#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace railhead::ui {

/// One choice out of a list that opens over the rest of its canvas.
class Dropdown : public Control {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Makes the open list as a child of `layer`, with a height of its own and a button for each option that
    /// calls `Choose`. The dropdown places it.
    std::function<Widget&(Dropdown& dropdown, Widget& layer)> buildList;
    /// With the option's index, whenever the choice really changes, also from code.
    Event<int> changed;
    /// The player opened the list.
    Event<> opened;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    int Value() const { return value_; }
    /// Clamps to the options there are.
    void SetValue(int index);
    /// Closes the list and sets the value.
    void Choose(int index);

    bool IsOpen() const { return static_cast<bool>(layer_); }
    void Close();

private:
    void OnClick(const Pointer& pointer) override;
    void OnDisable() override;
    void PlaceList(Widget& list, Widget& layer);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Widget> layer_;
};

}  // namespace railhead::ui
