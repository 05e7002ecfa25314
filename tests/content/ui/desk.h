#pragma once

#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "engine/ui/interface.h"
#include "harness/ui_driver.h"
#include "support/world.h"

namespace railhead::test {

using namespace kit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty screen on which one unit is one pixel, and a hand to work it.
class Desk : public testing::Test {
protected:
    Desk() { world.runtime.GetInput().screenSize = {1920, 1080}; }

    /// Keeps every value that `event` is raised with.
    template <class T>
    void Record(Event<T>& event, std::vector<std::remove_cvref_t<T>>& values) {
        event.Subscribe(screen, [&values](T value) { values.push_back(value); });
    }

    World world;
    Canvas& screen = AddScreen(world.Create("Screen"));
    Interface& interface = world.runtime.Use<Interface>();
    harness::UiDriver hand{world.runtime, [this] { world.Step(); }};
};

}  // namespace railhead::test
