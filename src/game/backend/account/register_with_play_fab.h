#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace protocol::api {
struct Error;
}
namespace ui {
class Button;
class TextField;
}  // namespace ui

/// The panel that makes a guest a full account, with a user name, an e-mail address and a password.
class RegisterWithPlayFab : public Behaviour {
public:
    static constexpr Instance<RegisterWithPlayFab> instance{};

    Ref<Object> registerWithPlayFab;
    /// Each of these three has a `Validation` on its object.
    Ref<ui::TextField> emailInput;
    Ref<ui::TextField> usernameInput;
    Ref<ui::TextField> passwordInput;
    Ref<ui::Button> registerButton;
    /// Shown for a registered account, and for a guest.
    Ref<Object> tick;
    Ref<Object> error;

    void ToggleRegisterWithPlayFab(bool toggle);
    void GetUsername(const std::string& input);
    void GetEmail(const std::string& input);
    void GetPassword(const std::string& input);
    static bool ValidatePassword(std::string_view input);
    void Register();
    void GetInfoFromPlayFab();
    /// Lets the register button be pressed exactly when all three badges show valid.
    void RefreshRegisterButton();

private:
    void OnCreate() override;
    void Start() override;

    void CheckUsername(const std::string& input);
    template <class Login>
    void Probe(ui::TextField& field, const Login& login);
    void OnProbeRefused(ui::TextField& field, const protocol::api::Error& refusal);
    bool AllValid() const;
};

}  // namespace railhead
