#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "base/log.h"
#include "base/numbers.h"
#include "base/temporary_folder.h"
#include "bench/bench.h"

namespace railhead::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBots = 5;
constexpr std::chrono::seconds kPlayTime{20};

/// Another program, started with `arguments` and `environment` added to ours. It is killed with this.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::vector<std::string>& environment, int output = -1) {
        process_ = fork();
        if (process_ < 0) throw std::runtime_error("Cannot start " + arguments[0]);
        if (process_ > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (output >= 0) dup2(output, STDOUT_FILENO);
        for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> words;
        for (std::string& argument : arguments) words.push_back(argument.data());
        words.push_back(nullptr);
        execvp(words[0], words.data());
        _exit(127);
    }
    Child(const Child&) = delete;
    ~Child() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    pid_t Id() const { return process_; }
    bool Running() const { return waitpid(process_, nullptr, WNOHANG) == 0; }

private:
    pid_t process_ = 0;
};

/// An X server without a screen, for the game's window.
class Display {
public:
    Display() {
        int ends[2] = {};
        if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen",
                                                 "0", "1280x800x24", "-nolisten", "tcp", "-noreset"},
                        std::vector<std::string>{}, -1);
        close(ends[1]);
        std::array<char, 32> line{};
        const ssize_t size = read(ends[0], line.data(), line.size() - 1);
        close(ends[0]);
        const std::string text(line.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        if (!ParseInt(text.substr(0, text.find('\n'))))
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        name_ = ":" + text.substr(0, text.find('\n'));
    }

    const std::string& Name() const { return name_; }

    /// Runs xdotool on it; false when that failed.
    bool Xdotool(const std::string& arguments) const {
        const std::string command =
            fmt::format("export DISPLAY={}; xdotool {} >/dev/null 2>&1", name_, arguments);
        return std::system(command.c_str()) == 0;
    }

    /// Waits until a visible window with this title is on the display. It looks every 10 ms: xdotool's own
    /// waiting looks only every half second, which would round the time up to the next half second.
    bool AwaitWindow(const std::string& title) const {
        const std::string command = fmt::format(
            "env DISPLAY={} xdotool search --onlyvisible --name {} >/dev/null 2>&1", name_, title);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (std::system(command.c_str()) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::optional<Child> server_;
    std::string name_;
};

struct GameRun {
    double firstFrameSeconds = 0;
    double peakMegabytes = 0;
};

/// Launches the game with a fresh data folder and `bots` bots, and lets it run.
/// A press at a place in the game's 1280x720 window, then time for what it opens.
struct Press {
    int x = 0;
    int y = 0;
    double waitSeconds = 0;
    const char* typed = nullptr;
};

/// What a new player does: language, name, consent, Play, no voice chat, and the rifle once the match opens
/// the operator picker.
constexpr std::array kIntoMatch = {
    Press{640, 614, 4},  Press{1020, 434, 0.3, "Benchy"},
    Press{1020, 614, 2}, Press{1148, 455, 0.5},
    Press{1062, 614, 4}, Press{1098, 654, 6},
    Press{494, 452, 10}, Press{160, 260, 0},
};

void PlayInto(const Display& display) {
    const std::string window = "$(xdotool search --onlyvisible --name Railhead | head -1)";
    for (const Press& press : kIntoMatch) {
        if (!display.Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, press.x, press.y)))
            throw std::runtime_error("Cannot press in the game's window.");
        if (press.typed) display.Xdotool(fmt::format("type --window {} {}", window, press.typed));
        std::this_thread::sleep_for(std::chrono::duration<double>(press.waitSeconds));
    }
}

GameRun RunGame(const Display& display, int bots, bool match) {
    const TemporaryFolder data;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "railhead";
    log::Info("Launching the game with {} bots", bots);
    const Clock::time_point start = Clock::now();
    const Child game({program.string(), "--data", data.Path().string(), "--size", "1280x720", "--bots",
                      std::to_string(bots)},
                     {"DISPLAY=" + display.Name()});
    if (!display.AwaitWindow("Railhead") || !game.Running())
        throw std::runtime_error("The game showed no window.");
    GameRun run{.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - start).count()};
    if (match) PlayInto(display);
    std::this_thread::sleep_for(kPlayTime);
    if (!game.Running()) throw std::runtime_error("The game ended by itself.");
    run.peakMegabytes = static_cast<double>(ProcessKb("VmHWM", game.Id())) / 1024;
    log::Info("Shown after {:.2f} s, peak {:.1f} MB", run.firstFrameSeconds, run.peakMegabytes);
    return run;
}

}  // namespace

Run GameBench(CLI::App&) {
    return [] {
        const Display display;
        const GameRun full = RunGame(display, kBots, true);
        // The room holds six, so one more bot is measured in the menu, between four and five.
        const GameRun menu = RunGame(display, kBots, false);
        const GameRun fewer = RunGame(display, kBots - 1, false);
        return Json::Object({{"first_frame_s", Rounded(full.firstFrameSeconds)},
                             {"match_mb", Rounded(full.peakMegabytes, 1)},
                             {"bot_mb", Rounded(menu.peakMegabytes - fewer.peakMegabytes, 1)}});
    };
}

}  // namespace railhead::bench
