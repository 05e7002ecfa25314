#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/system.h"

namespace railhead {

class Assets;
class Preferences;
class Registry;

struct RuntimeSettings {
    /// Names this runtime's log lines.
    std::string name = "client";
    std::uint64_t seed = 1;
    /// Left empty: no scenes or templates.
    std::shared_ptr<const Registry> registry;
    /// Left empty: the shipped assets.
    std::shared_ptr<Assets> assets;
    /// Left empty: preferences that last as long as the runtime. Share them to restart on the same device.
    std::shared_ptr<Preferences> preferences;
    /// Where the files that the player asks for, such as screenshots, are written. Left empty: none are.
    std::filesystem::path dataFolder;
    Calendar calendar;
    Logger::Sink logSink;
    /// Nobody sees or hears this runtime, so it may skip what cannot affect play.
    bool headless = true;
};

/// Where a new object goes. With a parent the pose is local to it; without one the object joins the active
/// scene.
struct Placement {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Object* parent = nullptr;
};

/// One client's whole world. It is used by one thread at a time and shares nothing mutable with other
/// runtimes.
class Runtime {
public:
    /// Makes a runtime the current one of this thread. A frame does so itself; code that reaches into a
    /// runtime between frames needs one of these.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        ~Scope();

    private:
        Runtime* previous_;
        LogScope log_;
    };

    /// A longer frame counts as this long, so that a stall does not end in a burst of fixed steps.
    static constexpr double kLongestFrame = 1.0 / 3;

    explicit Runtime(RuntimeSettings settings = {});
    /// Destroys every object, with its callbacks, and then the systems.
    ~Runtime();

    /// Throws outside any `Scope`.
    static Runtime& Current();

    void RunFrame(double seconds);
    /// Tells every behaviour on an active object, if the state changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    bool IsHeadless() const { return settings_.headless; }

    const Clock& GetClock() const { return clock_; }
    const Calendar& GetCalendar() const { return settings_.calendar; }
    const Registry& GetRegistry() const { return *settings_.registry; }
    Assets& GetAssets() const { return *settings_.assets; }
    Preferences& GetPreferences() const { return *settings_.preferences; }
    const std::filesystem::path& GetDataFolder() const { return settings_.dataFolder; }
    Random& GetRandom() { return random_; }
    Input& GetInput() { return input_; }
    Scenes& GetScenes() { return scenes_; }
    Logger& GetLogger() { return logger_; }
    /// Random, made once and kept in the preferences.
    std::string DeviceId();

    /// The system of this type. One that can be made from `(Runtime&)` alone is made at first use.
    template <std::derived_from<System> T>
    T& Use() {
        if (T* system = FindSystem<T>()) return *system;
        if constexpr (std::is_constructible_v<T, Runtime&>) {
            return Install<T>();
        } else {
            ThrowEmptyRef();
        }
    }

    /// Makes the system `T` as a `Made(*this, args...)`. Installing a type twice throws.
    template <std::derived_from<System> T, std::derived_from<T> Made = T, class... Args>
    Made& Install(Args&&... args) {
        const Scope scope(*this);
        return static_cast<Made&>(
            Adopt(KeyOf<T>(), std::make_unique<Made>(*this, std::forward<Args>(args)...)));
    }

    template <std::derived_from<System> T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(KeyOf<T>()));
    }

    /// Makes an object of a registered template, named after the last part of `resource`; an unknown name
    /// gives nothing. `prepare` runs on the finished object just before its first callback.
    Ref<Object> Instantiate(std::string_view resource, const Placement& placement = {},
                            const Template& prepare = {});
    Object& Instantiate(std::string name, const Template& build, const Placement& placement = {});

    /// Objects created during `build` get no callback until it has returned. If it throws they are destroyed.
    void Build(const std::function<void()>& build);

    /// The first active match, in the order of the scenes and their trees.
    Ref<Object> FindByName(std::string_view name) const;
    Ref<Object> FindByTag(std::string_view tag) const;
    std::vector<Ref<Object>> FindAllByTag(std::string_view tag) const;

    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const auto& scene : scenes_.All()) {
            for (const Object* root : scene->Roots()) {
                if (search == Search::All || root->IsActiveSelf()) root->Collect(search, found);
            }
        }
        return found;
    }

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> found = FindAll<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// Changes whenever an object is activated, deactivated, reparented or reordered.
    std::uint64_t TreeVersion() const { return treeVersion_; }

private:
    friend class Behaviour;
    friend class Object;
    friend class Scene;
    friend class Scenes;
    friend Ref<Referable>& InstanceSlot(TypeKey key);

    System* FindSystem(TypeKey key) const;
    System& Adopt(TypeKey key, std::unique_ptr<System> system);
    void RunPhase(Phase phase);
    void RunFixedSteps(double seconds);
    Object& CreateObject(std::string name, Scene& scene, Object* parent);
    void RunActivityCallbacks(std::size_t first);
    void DestroyExpired();
    void RemoveDoomed();
    void RunDestroyCallbacks(Object& object, std::vector<Object*>& destroyed);
    void Free(const std::vector<Object*>& destroyed);

    RuntimeSettings settings_;
    Logger logger_;
    Clock clock_;
    Random random_;
    Input input_;
    std::unique_ptr<class Scheduler> scheduler_;
    std::unique_ptr<class UpdateLists> updates_;
    std::vector<std::pair<TypeKey, std::unique_ptr<System>>> systems_;
    std::unordered_map<TypeKey, Ref<Referable>> instances_;
    Scenes scenes_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> unfinished_;
    /// A stack of the objects that activations in progress are calling back.
    std::vector<Object*> activating_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Behaviour>> doomedBehaviours_;
    std::vector<std::pair<double, Ref<Object>>> timedDestructions_;
    double unsteppedTime_ = 0;
    std::uint64_t treeVersion_ = 0;
    int buildDepth_ = 0;
    /// Above zero while a frame or a callback is running.
    int busyDepth_ = 0;
    bool paused_ = false;
};

// Short ways to the current runtime.

template <std::derived_from<System> T>
T& Use() {
    return Runtime::Current().Use<T>();
}
inline float DeltaTime() {
    return Runtime::Current().GetClock().delta;
}
inline double Now() {
    return Runtime::Current().GetClock().time;
}
inline int RandomRange(int min, int max) {
    return Runtime::Current().GetRandom().Range(min, max);
}
inline float RandomRange(float min, float max) {
    return Runtime::Current().GetRandom().Range(min, max);
}
inline Ref<Object> Instantiate(std::string_view resource, const Placement& placement = {}) {
    return Runtime::Current().Instantiate(resource, placement);
}

}  // namespace railhead
