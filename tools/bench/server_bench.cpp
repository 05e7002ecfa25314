/*
 * Measures how fast a host relays messages between many clients, and what that costs it. The host
 * runs in a forked process, while three crowds of clients run on threads in this one and reach it
 * by the address it sends back through a pipe. The crowds log in, take seats, play for ten seconds
 * and wait for late messages, and all of them finish one stage before the next begins. The host's
 * processor time is read just before and just after the play.
 */
#include <CLI/CLI.hpp>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "base/program.h"
#include "base/temporary_folder.h"
#include "bench/bench.h"
#include "bench/crowd.h"
#include "services/host_runner.h"

namespace railhead::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultClients = 1200;
// Bounds both `--clients` and the accounts that the host lets be opened, so the largest crowd can
// still log in.
constexpr int kMostClients = 3600;
constexpr int kCrowds = 3;
constexpr protocol::Time kDuration = 10s;

/// A host in a process of its own, so that its processor time and memory are its alone.
class ServerProcess {
public:
    // `folder_` is made before the fork, so both processes know the same path. The child never
    // leaves `Serve`; the parent goes on to read the address.
    ServerProcess() {
        int ends[2] = {};
        if (pipe(ends) != 0 || (process_ = fork()) < 0)
            throw std::runtime_error("Cannot start a server process.");
        if (process_ == 0) Serve(ends[1]);
        // With the parent's copy of the writing end closed, a child that dies before writing ends
        // the `read` with 0 bytes. Left open, it would keep the parent waiting forever.
        close(ends[1]);
        std::array<char, 256> line{};
        const ssize_t size = read(ends[0], line.data(), line.size());
        close(ends[0]);
        address_ = protocol::ServerAddress::Parse(
            {line.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))});
    }

    // The host is killed and reaped here, before `folder_` is destroyed, so it no longer uses its
    // data by then.
    ~ServerProcess() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    const protocol::ServerAddress& Address() const {
        if (!address_) throw std::runtime_error("The server did not start.");
        return *address_;
    }

    // The clock covers all threads of the host, so over ten seconds it can advance by more than
    // ten.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
            throw std::runtime_error("The server has ended.");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

    double PeakMegabytes() const { return static_cast<double>(ProcessKb("VmHWM", process_)) / 1024; }

private:
    [[noreturn]] void Serve(int report) {
        // The kernel kills the host when the thread that forked it ends, so a bench that is broken
        // off leaves no host behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            // Here the whole crowd shares one address.
            services::RunnerSettings settings{.dataFolder = folder_.Path()};
            settings.host.limits.perAddress = settings.host.limits.connections;
            settings.host.accounts.limits.newAccounts = kMostClients;
            services::HostRunner runner(settings);
            const std::string line = runner.Address().ToString();
            // The address goes out once the runner exists, because the runner is what knows it.
            if (write(report, line.data(), line.size()) > 0) runner.Run({});
        } catch (const std::exception& failure) {
            log::Error("{}", failure.what());
        }
        // Reached after a failure and also when `Run` returns. `_exit` runs no destructors, so the
        // child does not destroy its copy of `folder_`, which belongs to the parent.
        _exit(kExitFailure);
    }

    TemporaryFolder folder_;
    pid_t process_ = 0;
    std::optional<protocol::ServerAddress> address_;
};

/// Each client has a socket.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Runs `work` for each crowd on a thread of its own.
void ForEach(std::vector<Crowd>& crowds, const std::function<void(Crowd&)>& work) {
    // `get` waits and rethrows a crowd's failure. The remaining futures wait in their destructors,
    // so no thread outlives the crowds it works on.
    std::vector<std::future<void>> running;
    for (Crowd& crowd : crowds) running.push_back(std::async(std::launch::async, work, std::ref(crowd)));
    for (std::future<void>& job : running) job.get();
}

Json Measure(int clients) {
    // Done before the fork, so the host inherits the raised limit too.
    AllowManyFiles();
    const ServerProcess server;
    const protocol::Stopwatch stopwatch = protocol::RealStopwatch();

    std::vector<std::vector<int>> shares(kCrowds);
    // A room's clients stay in one crowd. With rooms of six, clients 0 to 5 go to share 0, 6 to 11
    // to share 1, 12 to 17 to share 2, and 18 to 23 to share 0 again. Few clients leave some
    // shares empty.
    for (int client = 0; client < clients; ++client)
        shares[client / Crowd::kRoomSize % kCrowds].push_back(client);
    std::vector<Crowd> crowds;
    crowds.reserve(shares.size());
    for (const std::vector<int>& share : shares) crowds.emplace_back(server.Address(), share, stopwatch);

    log::Info("Seating {} clients", clients);
    ForEach(crowds, &Crowd::LogIn);
    ForEach(crowds, &Crowd::TakeSeats);

    log::Info("Playing for {} s", protocol::ToSeconds(kDuration));
    // One start for all crowds, so that their play covers the same ten seconds.
    const protocol::Time start = stopwatch();
    const double usedBefore = server.ProcessorSeconds();
    ForEach(crowds, [&](Crowd& crowd) { crowd.Play(start, start + kDuration); });
    // Measured rather than taken from `kDuration`, as the threads may finish a little late. 12 s
    // of processor time in 10 s makes 1.2 cores.
    const double elapsed = protocol::ToSeconds(stopwatch() - start);
    const double cores = (server.ProcessorSeconds() - usedBefore) / elapsed;
    // Late messages are awaited after the processor time was read, so the waiting does not dilute
    // that figure.
    ForEach(crowds, &Crowd::AwaitStragglers);

    Crowd::Tally total;
    for (const Crowd& crowd : crowds) total.Add(crowd.GetTally());
    // The percentiles below need at least one time of each kind.
    if (total.callMs.empty() || total.stateMs.empty()) throw std::runtime_error("Nothing was relayed.");
    // A loss is what was due less what has a recorded time: 50000 due and 49998 recorded make 2.
    return Json::Object({
        {"clients", clients},
        {"relay_p99_ms", Rounded(Percentile(total.callMs, 0.99))},
        {"server_cores", Rounded(cores)},
        {"server_mb", Rounded(server.PeakMegabytes(), 1)},
        {"lost_reliable", total.callsDue - std::ssize(total.callMs)},
        {"relay_p50_ms", Rounded(Percentile(total.callMs, 0.5))},
        {"state_p99_ms", Rounded(Percentile(total.stateMs, 0.99))},
        {"lost_states", total.statesDue - std::ssize(total.stateMs)},
        {"deliveries_s",
         Rounded(static_cast<double>(total.callMs.size() + total.stateMs.size()) / elapsed, 0)},
    });
}

}  // namespace

Run ServerBench(CLI::App& command) {
    const auto clients = std::make_shared<int>(kDefaultClients);
    command.add_option("--clients", *clients, "How many, in rooms of six")
        ->check(CLI::Range(2, kMostClients))
        ->capture_default_str();
    return [clients] { return Measure(*clients); };
}

}  // namespace railhead::bench
