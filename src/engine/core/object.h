#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/guard.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace railhead {

class Scene;

/// Builds an object's children and behaviours and wires them up.
using Template = std::function<void(Object& root)>;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, All };

/// Is told when an object's world pose or scale may have changed, once until that pose is next read.
class PoseListener {
public:
    /// Take note only: the tree is in the middle of a change.
    virtual void OnPoseChanged() = 0;

protected:
    ~PoseListener() = default;
};

/// A node of a scene: a name, a transform, children and behaviours.
class Object final : public Referable {
public:
    std::string name;
    std::string tag = "Untagged";
    Layer layer = Layer::Default;

    /// Made by `Scene::Create`, `CreateChild` and `Runtime::Instantiate`.
    Object(Runtime& runtime, Scene& scene, std::string name);
    ~Object() override;

    Runtime& GetRuntime() const { return runtime_; }
    Scene& GetScene() const { return *scene_; }

    /// Runs the callbacks of this object and its children before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, below active parents only, and no longer being built.
    bool IsActive() const { return active_; }

    /// Destroys it and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// It or a parent goes at the end of this frame.
    bool IsDoomed() const;
    /// Makes it a root that no scene load destroys.
    void SurviveLoads();

    /// The new child starts on this object's layer.
    Object& CreateChild(std::string name, Vec3 localPosition = {});
    /// Null makes it a root of its scene. It becomes the last of its new siblings.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    Object* Parent() const { return parent_; }
    Object& Root();
    /// Creating, reparenting or reordering a child invalidates the span.
    std::span<Object* const> Children() const { return children_; }
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamps, so any large index makes it the last.
    void SetSiblingIndex(int index);
    /// Searches all descendants, active or not, depth first.
    Ref<Object> FindChild(std::string_view name) const;
    /// "Root/Child/This", for messages.
    std::string Path() const;
    void SetLayerOfTree(Layer layer);

    /// On an active object the new behaviour's `OnCreate` and `OnEnable` run in this call, after `configure`.
    template <std::derived_from<Behaviour> T>
    T& Add(std::invocable<T&> auto&& configure) {
        T& behaviour = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(behaviour);
        Wake(behaviour);
        return behaviour;
    }
    template <std::derived_from<Behaviour> T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// Adding a behaviour invalidates the span.
    std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return behaviours_; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return {};
    }

    /// Looks on this object, then upward.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }

    /// Looks on this object, then in its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::All) const {
        if (Ref<T> found = Get<T>()) return found;
        for (const Object* child : children_) {
            if (search == Search::ActiveOnly && !child->activeSelf_) continue;
            if (Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::All) const {
        std::vector<Ref<T>> found;
        Collect(search, found);
        return found;
    }

    /// Calls `visit` for each behaviour that is a `T` (which may be any interface), as a guarded callback
    /// that stops when the object is deactivated.
    template <class T = Behaviour>
    void Notify(const char* activity, std::invocable<T&> auto&& visit);

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(const Pose& pose);

    const Pose& WorldPose() const {
        if (worldStale_) ComputeWorld();
        return world_;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// The product of the local scales: a turned child of a stretched parent is not sheared.
    Vec3 Scale() const;
    Mat4 WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Keeps its rotation when `point` is its own position.
    void LookAt(Vec3 point);
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;

    void AddPoseListener(PoseListener& listener);
    void RemovePoseListener(PoseListener& listener);

private:
    friend class Behaviour;
    friend class Runtime;
    friend class Scene;

    template <class T>
    void Collect(Search search, std::vector<Ref<T>>& found) const {
        for (const auto& behaviour : behaviours_) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match);
        }
        for (const Object* child : children_) {
            if (search == Search::All || child->activeSelf_) child->Collect(search, found);
        }
    }

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    void Wake(Behaviour& behaviour);
    std::vector<Object*>& Siblings() const;
    void MoveToScene(Scene& scene);
    bool ShouldBeActive() const;
    void MarkActivity(std::vector<Object*>& changed);
    void RefreshActivity();
    void ComputeWorld() const;
    void InvalidateWorld();

    Runtime& runtime_;
    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<PoseListener*> poseListeners_;
    Pose local_;
    Vec3 localScale_{1};
    mutable Pose world_;
    mutable Vec3 worldScale_{1};
    std::uint32_t storeIndex_ = 0;
    mutable bool worldStale_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
};

template <class T>
void Object::Notify(const char* activity, std::invocable<T&> auto&& visit) {
    for (std::size_t i = 0; i < behaviours_.size() && active_; ++i) {
        Behaviour* behaviour = behaviours_[i].get();
        if (auto* listener = dynamic_cast<T*>(behaviour))
            Guarded(behaviour, activity, [&] { visit(*listener); });
    }
}

}  // namespace railhead
