/*
 * Runs a host and its clients frame by frame. The Cluster makes a stage, which carries the clock,
 * the host and the lines, and a Client builds its Runtime on a dialer from that stage. Step first
 * advances the stage, then gives the clients a frame of the time that passed; Run and RunUntil
 * loop over it, and LogIn and Quit wait through them. Work on the host goes through OnHost, which
 * may hand it to a HostThread. Clients refer to the stage, so it must be there before them and go
 * after them.
 */
#include "harness/cluster.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "engine/core/preferences.h"
#include "harness/guest_login.h"
#include "online/server_link.h"

namespace railhead::harness {
namespace {

/// Passes lines on to `sink`, or else to standard error, and counts the errors among them.
template <class Counter>
Logger::Sink Counting(Counter& errors, Logger::Sink sink) {
    if (!sink) sink = log::Print;
    // Holds `errors` by reference, so the counter must outlive the sink. Client and Cluster
    // declare theirs ahead of the runtime or stage that logs into it, and so destroy it later.
    return [&errors, sink = std::move(sink)](LogLevel level, std::string_view source, std::string_view line) {
        if (level == LogLevel::Error) ++errors;
        sink(level, source, line);
    };
}

}  // namespace

/// Runs one piece of work at a time on its thread while the caller waits; what the work throws is thrown to
/// the caller.
class HostThread {
public:
    HostThread() : thread_([this] { Serve(); }) {}

    ~HostThread() {
        {
            const std::scoped_lock lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
    }

    // One condition variable serves both directions: a set `work_` wakes Serve, and its return to
    // null wakes the caller. The mutex stays locked while the work runs, so the work must not call
    // Run again.
    void Run(const std::function<void()>& work) {
        std::unique_lock lock(mutex_);
        work_ = &work;
        changed_.notify_all();
        changed_.wait(lock, [this] { return work_ == nullptr; });
        // Taken out as it is thrown, so that the next call does not throw it again.
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return work_ || ending_; });
            if (!work_) return;
            try {
                (*work_)();
            } catch (...) {
                failure_ = std::current_exception();
            }
            work_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* work_ = nullptr;
    std::exception_ptr failure_;
    bool ending_ = false;
    // Last, so that it starts when the rest is ready.
    std::jthread thread_;
};

services::HostSettings TestHostSettings() {
    static const services::TitleContent kContent = services::TitleContent::Load(AssetFolder());
    return {.accounts = {.content = kContent, .passwordCost = services::PasswordCost::Lowest()}};
}

Client::Client(Cluster& cluster, ClientSettings settings)
    : cluster_(cluster), settings_(std::move(settings)) {
    RuntimeSettings& runtime = settings_.runtime;
    // Counted before this client is in the list, so the first is "client 1".
    if (runtime.name.empty()) runtime.name = fmt::format("client {}", cluster.clients_.size() + 1);
    if (!runtime.registry) runtime.registry = cluster.settings_.registry;
    if (!runtime.preferences) runtime.preferences = std::make_shared<Preferences>();
    if (!runtime.calendar.now) runtime.calendar.now = [&stage = *cluster.stage_] { return stage.Date(); };
    runtime.logSink = Counting(errors_, runtime.logSink ? runtime.logSink : cluster.settings_.logSink);
    line_.name = runtime.name;
    Line() = cluster.settings_.line;
}

Client::~Client() = default;

Runtime& Client::GetRuntime() {
    if (!runtime_) throw std::logic_error(Name() + " is not running");
    return *runtime_;
}

void Client::Kill() {
    // Whatever the runtime says as it goes must not get out, so it keeps the old line, cut for good.
    const ClientLine old = line_;
    // Copied before the cut, so that the next start keeps the faults as they were set.
    line_.faults = std::make_shared<protocol::LineFaults>(*old.faults);
    line_.http = std::make_shared<protocol::HttpFaults>(*old.http);
    old.faults->cut = true;
    old.http->cut = true;
    runtime_.reset();
}

void Client::Quit() {
    if (!runtime_) return;
    Do([this] { runtime_->SetPaused(true); });
    // Gives the paused runtime a second of frames on a line that is still open. A frozen client
    // gets none.
    cluster_.Run(std::chrono::seconds(1));
    runtime_.reset();
}

void Client::Restart() {
    if (runtime_) Kill();
    frozen = false;
    // Each start draws the next seed from the cluster's sequence, so the order of starts decides
    // which client gets which.
    settings_.runtime.seed = cluster_.seeds_.Next();
    runtime_ = std::make_unique<Runtime>(settings_.runtime);
    Stage& stage = *cluster_.stage_;
    runtime_->Install<ServerLink>(stage.MakeDialer(line_), [&stage] { return stage.Now(); });
    if (settings_.boot) Do([this] { settings_.boot(*runtime_); });
}

std::uint64_t Client::BytesMoved(protocol::ServiceId service) {
    return Use<ServerLink>().BytesMoved(service);
}

void Client::RunFrame(protocol::Time length) {
    if (!runtime_ || frozen) return;
    const auto start = std::chrono::steady_clock::now();
    runtime_->RunFrame(protocol::ToSeconds(length));
    lastFrameCost_ = std::chrono::steady_clock::now() - start;
}

Cluster::Cluster(ClusterSettings settings) : settings_(std::move(settings)), seeds_(settings_.seed) {
    const StageSettings stage{settings_.seed, settings_.host, settings_.epoch,
                              Counting(hostErrors_, settings_.logSink)};
    if (settings_.hostThread) hostThread_ = std::make_unique<HostThread>();
    OnHost([&] {
        stage_ = settings_.transport == Transport::Memory ? MakeMemoryStage(stage) : MakeLoopbackStage(stage);
        stage_->StartHost();
    });
}

Cluster::~Cluster() {
    clients_.clear();
    OnHost([this] { stage_.reset(); });
}

void Cluster::OnHost(const std::function<void()>& work) {
    if (hostThread_)
        hostThread_->Run(work);
    else
        work();
}

Client& Cluster::AddClient(ClientSettings settings) {
    Client& client = *clients_.emplace_back(std::make_unique<Client>(*this, std::move(settings)));
    client.Restart();
    return client;
}

protocol::Credentials Cluster::LogIn(Client& client) {
    struct Outcome {
        bool ended = false;
        std::optional<protocol::Credentials> credentials;
    };
    // Shared with the callback, which may still come after this function has given up and thrown.
    const auto outcome = std::make_shared<Outcome>();
    LogInAsGuest(client.Use<ServerLink>().Http(), client.GetRuntime().DeviceId(),
                 [outcome](std::optional<protocol::Credentials> credentials) {
                     *outcome = {true, std::move(credentials)};
                 });
    if (!RunUntil([&] { return outcome->ended; }, 3 * protocol::kDefaultTimeout) || !outcome->credentials) {
        throw std::runtime_error(client.Name() + " could not log in");
    }
    return *outcome->credentials;
}

void Cluster::Step() {
    const protocol::Time before = Now();
    OnHost([this] { stage_->Advance(settings_.frame); });
    // Measured, because a loopback stage sleeps past the end of the frame and so takes longer than
    // `settings_.frame`.
    const protocol::Time length = Now() - before;
    // By index, because a frame may add a client.
    for (std::size_t i = 0; i < clients_.size(); ++i) clients_[i]->RunFrame(length);
    OnStepped();
}

void Cluster::Run(Duration time) {
    // Steps are whole, so the time is rounded up: at the default frame of 16,667 microseconds, one
    // second takes 60 steps, or 1.00002 seconds, if each moves the clock by exactly a frame.
    const auto end = Now() + time;
    while (Now() < end) Step();
}

bool Cluster::RunUntil(const std::function<bool()>& done, Duration limit) {
    const auto end = Now() + limit;
    // `done` is asked before the clock, so it still counts when it comes true in the last step. If
    // it holds at the start, no step is made.
    while (!done()) {
        if (Now() >= end) return false;
        Step();
    }
    return true;
}

void Cluster::RestartHost() {
    // Both in one piece of work, so that no client gets a frame while the host is down.
    OnHost([this] {
        stage_->KillHost();
        stage_->StartHost();
    });
}

int Cluster::ErrorCount() const {
    int errors = hostErrors_;
    for (const auto& client : clients_) errors += client->ErrorCount();
    return errors;
}

}  // namespace railhead::harness
