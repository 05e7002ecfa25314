#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace railhead {

enum class LoadMode { Single, Additive };

/// Tells when a load or unload has happened.
class SceneOperation {
public:
    bool IsDone() const { return *done_; }

private:
    friend class Scenes;

    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// A runtime's loaded scenes. There is always an active one; at first it is empty and has no name.
///
/// No scene is pulled from under a running callback: during a frame, `Load` and `Unload` happen with that
/// frame's removals, and between frames at once. Their asynchronous forms let one more frame be shown first.
class Scenes {
public:
    /// Raised after the new scene's creation callbacks and before its `Start`s.
    Event<Scene&> loaded;
    /// With the names of the previous and the new active scene; raised just before `loaded`.
    Event<const std::string&, const std::string&> activeChanged;

    explicit Scenes(Runtime& runtime);

    /// An unknown name logs an error and changes nothing.
    SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
    SceneOperation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// When the active scene goes, the one loaded first among the rest takes over.
    SceneOperation Unload(std::string_view name);
    SceneOperation UnloadAsync(std::string_view name);
    bool IsLoading() const { return !requests_.empty(); }

    /// Where new objects go.
    Scene& Active() const { return *active_; }
    void SetActive(Scene& scene);
    Ref<Scene> Find(std::string_view name) const;
    /// Holds the objects that survive loads.
    Scene& Persistent() const { return *scenes_.front(); }
    /// The persistent scene, then the others in the order they were loaded.
    std::span<const std::unique_ptr<Scene>> All() const { return scenes_; }

private:
    friend class Runtime;

    enum class Change { LoadSingle, LoadAdditive, Unload };

    struct Request {
        Change change;
        std::string name;
        int framesToWait;
        SceneOperation operation;
    };

    SceneOperation Ask(Change change, std::string_view name, int framesToWait);
    void ApplyDue();
    void CountFrame();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(const std::string& name);
    void Discard(const std::vector<Scene*>& scenes);
    Scene& Append(std::string name);

    Runtime& runtime_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_;
    std::vector<Request> requests_;
};

}  // namespace railhead
