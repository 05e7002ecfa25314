#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/bots/bot_client.h"
#include "protocol/server_address.h"

namespace railhead {

class Runtime;

/// Bot clients without a window, on a thread of their own and on the real clock. They reach their server
/// over the network, as any client would.
class BotFleet {
public:
    BotFleet(protocol::ServerAddress server, std::vector<BotCredentials> accounts);
    /// Stops the thread and ends the clients as closing the game would.
    ~BotFleet();

    /// Launches every client and runs them until the fleet goes.
    void Start();
    /// Launches again the clients logged in on these accounts, as soon as their thread gets to it. Any thread
    /// may call.
    void Restart(const std::vector<std::string>& userIds);

    std::size_t Size() const { return bots_.size(); }

private:
    struct Bot {
        BotCredentials account;
        std::unique_ptr<Runtime> runtime;
    };

    void Run(const std::stop_token& stop);
    void Launch(Bot& bot);
    void Quit(Bot& bot);
    void RestartAsked();

    protocol::ServerAddress server_;
    std::vector<Bot> bots_;
    std::mutex mutex_;
    std::vector<std::string> restarts_;
    std::jthread thread_;
};

}  // namespace railhead
