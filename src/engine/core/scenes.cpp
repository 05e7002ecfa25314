/*
 * Queues requests to load and unload scenes and carries them out in order. Ask applies a request
 * at once when the runtime is not busy; otherwise it stays in requests_ for a later ApplyDue, and
 * CountFrame brings the asynchronous ones closer to being due. LoadNow builds the new scene, and
 * Discard empties old scenes before freeing them. The first entry of scenes_ is the persistent
 * scene, which loads and unloads pass over.
 */
#include "engine/core/scenes.h"

#include <algorithm>

#include "engine/core/nesting.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/update_lists.h"

namespace railhead {

Object& Scene::Create(std::string name, Vec3 position) {
    Object& object = runtime_.CreateObject(std::move(name), *this, nullptr);
    object.SetLocalPosition(position);
    return object;
}

Scenes::Scenes(Runtime& runtime) : runtime_(runtime) {
    Append("Persistent");
    active_ = &Append("");
}

SceneOperation Scenes::Load(std::string_view name, LoadMode mode) {
    return Ask(mode == LoadMode::Single ? Change::LoadSingle : Change::LoadAdditive, name, 0);
}

SceneOperation Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Ask(mode == LoadMode::Single ? Change::LoadSingle : Change::LoadAdditive, name, 1);
}

SceneOperation Scenes::Unload(std::string_view name) {
    return Ask(Change::Unload, name, 0);
}

SceneOperation Scenes::UnloadAsync(std::string_view name) {
    return Ask(Change::Unload, name, 1);
}

void Scenes::SetActive(Scene& scene) {
    if (active_ == &scene) return;
    // The name is copied, because a handler may have the previous scene unloaded while the event
    // is being raised.
    const std::string previous = std::exchange(active_, &scene)->Name();
    activeChanged.Raise(previous, scene.Name());
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    for (const auto& scene : All().subspan(1)) {
        if (scene->Name() == name) return scene.get();
    }
    return {};
}

SceneOperation Scenes::Ask(Change change, std::string_view name, int framesToWait) {
    SceneOperation operation;
    // The copy in the queue shares its flag with the one returned, so the caller sees it change.
    requests_.push_back({change, std::string(name), framesToWait, operation});
    if (runtime_.busyDepth_ == 0) {
        const Runtime::Scope scope(runtime_);
        // With the depth raised, requests made by callbacks join the queue instead of starting a
        // change inside this one.
        const Nesting busy(runtime_.busyDepth_);
        ApplyDue();
    }
    return operation;
}

// Requests that the changes themselves make wait for the next frame, so two scenes cannot load each other
// forever.
void Scenes::ApplyDue() {
    // A waiting request holds back those behind it: after a LoadAsync, a plain Unload waits too,
    // and both then run in the order they were made.
    for (std::size_t left = requests_.size(); left > 0 && requests_.front().framesToWait == 0; --left) {
        const Request request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        if (request.change == Change::Unload) {
            UnloadNow(request.name);
        } else {
            LoadNow(request.name,
                    request.change == Change::LoadSingle ? LoadMode::Single : LoadMode::Additive);
        }
        *request.operation.done_ = true;
    }
}

void Scenes::CountFrame() {
    for (Request& request : requests_) request.framesToWait = std::max(0, request.framesToWait - 1);
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    const Registry::SceneBuilder* build = runtime_.GetRegistry().FindScene(name);
    if (!build) {
        log::Error("There is no scene named \"{}\"", name);
        return;
    }

    // Copied now, since Discard may free the active scene.
    const std::string previous = active_->Name();
    if (mode == LoadMode::Single) {
        std::vector<Scene*> old;
        for (const auto& scene : All().subspan(1)) old.push_back(scene.get());
        Discard(old);
    }

    Scene& scene = Append(name);
    // The new scene is active while its builder runs, so that parentless objects land in it. An
    // additive load puts the old one back inside the build, before the creation callbacks run.
    Scene* const activeAfterwards = mode == LoadMode::Single ? &scene : active_;
    active_ = &scene;
    runtime_.Build([&] {
        (*build)(scene);
        active_ = activeAfterwards;
    });
    if (mode == LoadMode::Single) activeChanged.Raise(previous, name);
    loaded.Raise(scene);

    // A second copy of a long-lived manager goes, and the rest start, before the scene is first drawn.
    runtime_.RemoveDoomed();
    runtime_.updates_->RunStarts();
}

void Scenes::UnloadNow(const std::string& name) {
    Scene* scene = Find(name).Get();
    if (!scene) {
        log::Warning("The scene \"{}\" cannot be unloaded because it is not loaded", name);
        return;
    }
    const bool wasActive = scene == active_;
    Discard({scene});
    if (!wasActive) return;
    // Entry 0 is the persistent scene, so with A gone from Persistent, A, B, C the choice is B. If
    // nothing else is left, an empty scene keeps active_ valid.
    active_ = scenes_.size() > 1 ? scenes_[1].get() : &Append("");
    activeChanged.Raise(name, active_->Name());
}

void Scenes::Discard(const std::vector<Scene*>& scenes) {
    const auto isEmpty = [](const Scene* scene) { return scene->Roots().empty(); };
    // Destroy callbacks may create new roots in these scenes, so this repeats until none are left.
    while (!std::ranges::all_of(scenes, isEmpty)) {
        for (const Scene* scene : scenes) {
            for (Object* root : scene->Roots()) root->Destroy();
        }
        runtime_.RemoveDoomed();
    }
    std::erase_if(scenes_, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
}

Scene& Scenes::Append(std::string name) {
    return *scenes_.emplace_back(std::make_unique<Scene>(runtime_, std::move(name)));
}

}  // namespace railhead
