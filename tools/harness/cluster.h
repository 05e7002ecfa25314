#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "harness/stage.h"
#include "services/host.h"

namespace railhead::harness {

class Cluster;
class HostThread;

/// A host's settings for simulated runs: the shipped title data and catalog, and cheap password hashing.
services::HostSettings TestHostSettings();

struct ClusterSettings {
    Transport transport = Transport::Memory;
    std::uint64_t seed = 1;
    services::HostSettings host = TestHostSettings();
    /// For the clients that don't bring their own.
    std::shared_ptr<const Registry> registry;
    /// How each client's line starts out.
    protocol::LineFaults line;
    protocol::Time frame = std::chrono::microseconds(16'667);
    /// The date at which the virtual clock starts: a Thursday, well away from the weekly reset.
    UtcTime epoch = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    Logger::Sink logSink;
    /// The host starts, steps and ends on a thread of its own while the clients wait, so that what it holds
    /// lies in a heap of its own, apart from theirs. The run is the same as without.
    bool hostThread = false;
};

struct ClientSettings {
    /// What is left empty is filled in by the cluster, which also chooses the seed.
    RuntimeSettings runtime{.name = ""};
    /// Runs at every start of the client, inside its runtime and with its ServerLink installed.
    std::function<void(Runtime&)> boot;
};

/// One device in a cluster. Its preferences and its line outlast a restart; its runtime does not.
class Client {
public:
    Client(Cluster& cluster, ClientSettings settings);
    ~Client();

    const std::string& Name() const { return settings_.runtime.name; }
    bool IsRunning() const { return runtime_ != nullptr; }
    /// Throws while the client is not running.
    Runtime& GetRuntime();

    template <class T>
    T& Use() {
        return GetRuntime().Use<T>();
    }

    /// Runs `action` with this client's runtime as the current one, and returns what it returns.
    template <class Action>
    decltype(auto) Do(Action&& action) {
        const Runtime::Scope scope(GetRuntime());
        return action();
    }

    /// Change it at any time: `client.Line().cut = true`.
    protocol::LineFaults& Line() { return *line_.faults; }
    /// Failures of account requests; their delay and cut follow Line. Only in memory.
    protocol::HttpFaults& HttpLine() { return *line_.http; }
    /// Sees every datagram of this client and may change it. Only on loopback.
    void SetTap(Tap tap) { *line_.tap = std::move(tap); }

    /// A frozen client runs no frames, like a suspended process.
    bool frozen = false;

    /// Ends the client without a word to the host, as a crash would.
    void Kill();
    /// Ends the client as closing its window would: pause first, then goodbyes.
    void Quit();
    /// Starts it again on the same device, killing it first if it is running.
    void Restart();

    int ErrorCount() const { return errors_; }
    /// Sealed bytes sent to and received from this service since the client's latest start.
    std::uint64_t BytesMoved(protocol::ServiceId service);
    /// The real time that its latest frame took.
    std::chrono::duration<double> LastFrameCost() const { return lastFrameCost_; }

private:
    friend class Cluster;

    void RunFrame(protocol::Time length);

    Cluster& cluster_;
    ClientSettings settings_;
    ClientLine line_;
    int errors_ = 0;
    std::chrono::duration<double> lastFrameCost_{};
    std::unique_ptr<Runtime> runtime_;
};

/// A host and any number of clients in one process, on one thread. In memory they run under a virtual clock,
/// and the same seed gives the same run; on loopback they run in real time.
class Cluster {
public:
    using Duration = std::chrono::duration<double>;

    explicit Cluster(ClusterSettings settings = {});
    virtual ~Cluster();

    /// The client runs from the next step on, and lives as long as the cluster.
    Client& AddClient(ClientSettings settings = {});
    const std::vector<std::unique_ptr<Client>>& Clients() const { return clients_; }

    /// Logs the client's device in as a guest, without its accounts client, and gives what rooms and chat ask
    /// for. Runs the cluster meanwhile, and throws if the login fails.
    protocol::Credentials LogIn(Client& client);

    /// One frame of the host and of every client.
    void Step();
    void Run(Duration time);
    /// False when `done` is still false after `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, Duration limit = std::chrono::seconds(10));
    protocol::Time Now() const { return stage_->Now(); }
    /// Moves the date on for everybody while no time passes, so that tickets expire and weeks end. Only in
    /// memory.
    void SkipCalendar(std::chrono::seconds time) { stage_->SkipCalendar(time); }

    /// Throws while the host is down.
    services::Host& GetHost() { return stage_->GetHost(); }
    /// The accounts as they are stored, also while the host is down.
    services::AccountStore& Store() { return stage_->Store(); }
    /// Ends the host without a word to the clients. Only the accounts remain.
    void KillHost() {
        OnHost([this] { stage_->KillHost(); });
    }
    /// Starts it again at the same address, killing it first if it is running.
    void RestartHost();
    /// Runs `work` where the host runs: on its own thread with `hostThread`, else here.
    void OnHost(const std::function<void()>& work);

    /// Error lines and caught exceptions of the host and all clients, past ones included.
    int ErrorCount() const;
    /// A hash of everything delivered so far. Only in memory.
    std::uint64_t Digest() const { return stage_->Digest(); }

protected:
    /// At the end of every step, when the host and every client have had their frame.
    virtual void OnStepped() {}

private:
    friend class Client;

    ClusterSettings settings_;
    Random seeds_;
    std::atomic<int> hostErrors_ = 0;
    std::unique_ptr<HostThread> hostThread_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace railhead::harness
