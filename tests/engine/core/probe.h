#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/object.h"

namespace railhead::test {

/// The callbacks that probes have had, as "object.Callback" separated by spaces.
struct Journal {
    std::string text;

    void Write(const std::string& entry) { text += (text.empty() ? "" : " ") + entry; }
    std::string Take() { return std::exchange(text, {}); }
};

/// Writes its callbacks into a journal, and runs the test's reaction to each.
class Probe : public Behaviour {
public:
    Journal* journal = nullptr;
    std::map<std::string, std::function<void()>> on;

    static Probe& On(Object& object, Journal& journal) {
        return object.Add<Probe>([&](Probe& probe) { probe.journal = &journal; });
    }

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const std::string& callback) {
        journal->Write(GetObject().name + "." + callback);
        if (on.contains(callback)) on[callback]();
    }
};

}  // namespace railhead::test
