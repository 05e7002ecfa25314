#pragma once

#include <chrono>
#include <functional>

#include "engine/core/runtime.h"
#include "support/logged_lines.h"

namespace railhead::test {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// One runtime under the virtual clock, current for as long as it lives.
class World {
public:
    static constexpr double kFrame = 1.0 / 60;

    LoggedLines log;
    Runtime runtime;

    explicit World(RuntimeSettings settings = {});

    /// A new root of the active scene.
    Object& Create(std::string name, Vec3 position = {});
    /// The same, with callbacks held back until `build` has wired it.
    Object& Create(std::string name, Vec3 position, const Template& build);

    void Step(int frames = 1);
    void Run(Duration time);
    /// False when `done` is still false after `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, Duration limit = 10s);

private:
    Runtime::Scope scope_;
};

}  // namespace railhead::test
