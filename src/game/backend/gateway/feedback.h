#pragma once

// What the gateway and the account panels tell the player. Each does nothing where its manager is absent.

#include <string>

namespace railhead {

void ShowError(const std::string& message);
void ShowSuccess(const std::string& message);
void EndLoading();

}  // namespace railhead
