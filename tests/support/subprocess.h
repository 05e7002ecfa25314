#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace railhead::test {

/// Another program, whose output and errors can be read. It is ended with this if it is still running.
class Subprocess {
public:
    /// The first argument is looked up on the PATH. Throws when it cannot be started.
    explicit Subprocess(std::vector<std::string> arguments);
    Subprocess(const Subprocess&) = delete;
    ~Subprocess();

    /// Waits for the next line, and gives it without its end. Empty once the program has ended.
    std::string ReadLine();
    /// Waits for all that is still to come.
    std::string ReadAll();
    pid_t Id() const { return process_; }
    /// Asks it to end.
    void Terminate() const;
    /// Its exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
};

/// An X server of its own, without a screen.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& Name() const { return name_; }
    /// Runs xdotool on it, and returns what that printed.
    std::string Xdotool(std::vector<std::string> arguments) const;

private:
    Subprocess server_;
    std::string name_;
};

}  // namespace railhead::test
