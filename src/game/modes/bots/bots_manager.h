#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Image;
}

/// Makes a client that is logged in on a bot's account search for matches by itself. A person's client has
/// none.
class BotsManager : public Behaviour {
public:
    static constexpr Instance<BotsManager> instance{};
    /// The key of both the record that marks the account and the player property that names the kind.
    static constexpr std::string_view bot = "bot";

    /// The panel with a button for each kind.
    Ref<Object> GUI;
    Ref<ui::Image> assaultRifle;
    Ref<ui::Image> shotgun;
    Ref<ui::Image> shootless;
    Colour highlightColor{0, 0, 1, 1};
    Colour defaultColor = kBlack;

    /// Set from its first search on.
    bool isBot = false;

    /// Starts the next search if the account is still a bot's.
    void CheckIsBot();
    void IsBot(std::string_view value);
    void SetBotType(std::string_view type);
    void ToggleGUI(bool state);
    /// Makes this a person's client again, as at logout.
    void Retire();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace railhead
