#pragma once

namespace railhead {

class MessageManager;
struct Shell;

/// The inbox's page, its detail view and the badge on its button in the bar.
MessageManager& BuildInbox(const Shell& shell);

}  // namespace railhead
