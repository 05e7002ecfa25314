#include "support/subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "base/numbers.h"

namespace railhead::test {

Subprocess::Subprocess(std::vector<std::string> arguments) {
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&process_, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    output_ = fdopen(ends[0], "r");
}

Subprocess::~Subprocess() {
    if (process_ != 0) {
        Terminate();
        Wait();
    }
    std::fclose(output_);
}

std::string Subprocess::ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';)
        line += static_cast<char>(letter);
    return line;
}

std::string Subprocess::ReadAll() {
    std::string text;
    for (int letter; (letter = std::fgetc(output_)) != EOF;) text += static_cast<char>(letter);
    return text;
}

void Subprocess::Terminate() const {
    if (process_ != 0) kill(process_, SIGTERM);
}

int Subprocess::Wait() {
    int status = 0;
    if (process_ == 0 || waitpid(std::exchange(process_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}) {
    // The server prints the number it has picked once it is ready, perhaps after complaints.
    for (std::string line = server_.ReadLine(); !line.empty(); line = server_.ReadLine()) {
        if (!ParseInt(line)) continue;
        name_ = ":" + line;
        return;
    }
    throw std::runtime_error("Xvfb did not start");
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    return Subprocess(std::move(arguments)).ReadAll();
}

}  // namespace railhead::test
