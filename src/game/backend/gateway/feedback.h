#pragma once

// What the gateway and the account panels tell the player. Each does nothing where its manager is absent.

#include <string>

namespace railhead {

namespace protocol::api {
struct Error;
}  // namespace protocol::api

void ShowError(const std::string& message);
void ShowSuccess(const std::string& message);
void EndLoading();
/// Says why a login was refused to a banned account, and for how long. False when the error is no ban, or
/// does not say when the ban ends.
bool ShowBan(const protocol::api::Error& error);

}  // namespace railhead
