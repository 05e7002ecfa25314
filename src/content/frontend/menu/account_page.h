#pragma once

namespace railhead {

class MenuManager;
struct Shell;

/// The account's page, with the panels for changing the name and for registering a guest.
MenuManager& BuildAccountPage(const Shell& shell);

}  // namespace railhead
