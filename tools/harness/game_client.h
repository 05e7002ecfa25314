#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harness/cluster.h"
#include "harness/ui_driver.h"

namespace railhead::harness {

/// What an account holds before its first login.
struct PreparedAccount {
    int level = 1;
    int coins = 0;
    bool developer = false;
    std::map<std::string, std::string> records;
    std::map<std::string, int> statistics;
    std::vector<std::string> items;

    bool operator==(const PreparedAccount&) const = default;
};

struct PlayerSettings {
    /// The display name it types. Left empty: "Player1", "Player2" and so on.
    std::string name;
    PreparedAccount account;
    /// The file of the language it picks.
    std::string language = "value-en-GB.json";
    Vec2 screenSize{1920, 1080};
    /// False for one that is to be drawn.
    bool headless = true;
    /// Where it writes the files that the player asks for. Left empty: none are written.
    std::filesystem::path dataFolder;
};

/// The whole game on one device, worked through its real screens. What cannot be reached throws.
class GameClient {
public:
    /// Launches it. Only its account is prepared yet: nothing has been pressed.
    GameClient(Cluster& cluster, PlayerSettings settings);

    const std::string& Name() const { return settings_.name; }
    /// For its line, and to kill, quit or freeze it.
    Client& Device() { return device_; }
    Cluster& GetCluster() { return cluster_; }
    Runtime& GetRuntime() { return device_.GetRuntime(); }
    /// Each of its actions runs the whole cluster. Good until the next restart.
    UiDriver Ui();
    template <class Action>
    decltype(auto) Do(Action&& action) {
        return device_.Do(std::forward<Action>(action));
    }
    /// This client's `Manager::instance`. Call its methods inside `Do`.
    template <class Manager>
    Manager& Get() {
        return Do([]() -> Manager& { return *Manager::instance; });
    }

    /// The name of the active scene.
    std::string SceneName();
    void AwaitScene(std::string_view name, Cluster::Duration limit = std::chrono::seconds(20));
    /// What the toast says; empty while there is none.
    std::string Toast();
    /// Of the account that is logged in.
    std::string PlayerId();

    /// Picks the language, if it is asked to.
    void PassLanguageScreen();
    void GoToLogin();
    /// From wherever it is on the way: as a new guest, or by the countdown of a saved login.
    void GoToMenu();
    /// These two start on the login screen and end with the press of its last button.
    void SubmitGuestForm();
    void SubmitEmailForm(std::string_view email, std::string_view password);
    /// Quits and launches again on the same device.
    void Restart();

private:
    void Prepare(const PreparedAccount& prepared);

    Cluster& cluster_;
    PlayerSettings settings_;
    Client& device_;
};

/// A cluster whose clients are the real game.
class GameCluster : public Cluster {
public:
    explicit GameCluster(ClusterSettings settings = {});

    /// A client at its very first frame.
    GameClient& Launch(PlayerSettings settings = {});
    /// A client that is logged in and in the menu.
    GameClient& AddPlayer(PlayerSettings settings = {});
    /// Quicker than one by one, because they wait side by side. Each gets a name of its own.
    std::vector<GameClient*> AddPlayers(int count, const PlayerSettings& settings = {});
    /// In the order of their launch.
    GameClient& Player(int index) { return *players_.at(static_cast<std::size_t>(index)); }

    /// Bot clients on the host's first `count` bot accounts, from their first frame on. Nobody works them:
    /// they log in and search by themselves. As the game does with its own bots, one whose match has lost its
    /// last person is launched again.
    std::vector<Client*> AddBots(int count);
    const std::vector<Client*>& Bots() const { return bots_; }

private:
    using Stranded = std::vector<std::string>;

    GameCluster(ClusterSettings settings, const std::shared_ptr<Stranded>& stranded);
    void OnStepped() override;

    std::vector<std::unique_ptr<GameClient>> players_;
    std::vector<Client*> bots_;
    /// The bots that the host has reported since the last step.
    std::shared_ptr<Stranded> stranded_;
};

}  // namespace railhead::harness
