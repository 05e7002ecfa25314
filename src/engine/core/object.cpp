/*
 * Keeps the object tree and the active state that follows from it. Each object stands in one
 * sibling list, its parent's or its scene's roots, and structural changes raise the runtime's
 * `treeVersion_`. `active_` caches the result of `ShouldBeActive`: a change is first marked
 * through the whole subtree, and only then do the callbacks run. Destruction is only queued here,
 * with the runtime.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/nesting.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace railhead {

Object::Object(Runtime& runtime, Scene& scene, std::string name)
    : name(std::move(name)), runtime_(runtime), scene_(&scene) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++runtime_.treeVersion_;
    RefreshActivity();
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) runtime_.doomedObjects_.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
    runtime_.timedDestructions_.emplace_back(runtime_.clock_.time + seconds, this);
}

void Object::DestroyChildren() {
    // `Destroy` only flags and queues, so `children_` does not change under the loop.
    for (Object* child : children_) child->Destroy();
}

bool Object::IsDoomed() const {
    // `Destroy` flags just the object it is called on; descendants learn of it through their
    // parents.
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Object::SurviveLoads() {
    SetParent(nullptr);
    // `Siblings` looks in the current scene, so the object must leave the old root list before it
    // moves and join the new one after.
    std::erase(Siblings(), this);
    MoveToScene(runtime_.scenes_.Persistent());
    Siblings().push_back(this);
    ++runtime_.treeVersion_;
}

Object& Object::CreateChild(std::string name, Vec3 localPosition) {
    Object& child = runtime_.CreateObject(std::move(name), *scene_, this);
    child.layer = layer;
    child.SetLocalPosition(localPosition);
    return child;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // Checked before anything changes. A cycle would make the recursive walks up and down the tree
    // endless.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot be its own ancestor");

    // Copied while the old parent still applies; afterwards the world pose would be worked out
    // from the new one.
    const Pose pose = WorldPose();
    const Vec3 scale = Scale();
    // `Siblings` goes by `parent_`, so this removal has to come before the assignment and the
    // insertion after it.
    std::erase(Siblings(), this);
    parent_ = parent;
    if (parent) MoveToScene(*parent->scene_);
    Siblings().push_back(this);
    ++runtime_.treeVersion_;

    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        const Vec3 inherited = parent ? parent->Scale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 needs a local 0.5. Under a zero scale
            // no value would do, so the axis keeps its local scale.
            if (inherited[axis] != 0) localScale_[axis] = scale[axis] / inherited[axis];
        }
        InvalidateWorld();
    }
    if (parent && parent->destroyed_) Destroy();
    RefreshActivity();
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    // `index` is the place in the finished list: moving A to 2 in A, B, C gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    ++runtime_.treeVersion_;
}

Ref<Object> Object::FindChild(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name == name) return child;
        if (Ref<Object> found = child->FindChild(name)) return found;
    }
    return {};
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void Object::SetLayerOfTree(Layer layer) {
    this->layer = layer;
    for (Object* child : children_) child->SetLayerOfTree(layer);
}

Behaviour& Object::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = this;
    return *behaviours_.emplace_back(std::move(behaviour));
}

void Object::Wake(Behaviour& behaviour) {
    if (!active_) return;
    // During a build the callbacks are put off: the object is noted in `unfinished_` instead.
    if (runtime_.buildDepth_ > 0) {
        runtime_.unfinished_.push_back(this);
        return;
    }
    const Runtime::Scope scope(runtime_);
    const Nesting busy(runtime_.busyDepth_);
    behaviour.RunCreate();
    behaviour.Refresh();
}

std::vector<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void Object::MoveToScene(Scene& scene) {
    // Children share their parent's scene, so a match ends the walk.
    if (scene_ == &scene) return;
    scene_ = &scene;
    for (Object* child : children_) child->MoveToScene(scene);
}

bool Object::ShouldBeActive() const {
    // One level up is enough, because `MarkActivity` updates a parent before its children.
    return activeSelf_ && !building_ && !destroyed_ && (!parent_ || parent_->active_);
}

void Object::MarkActivity(std::vector<Object*>& changed) {
    // Descendants depend on this object only through `active_`; if it stays the same, so do they.
    if (active_ == ShouldBeActive()) return;
    active_ = !active_;
    changed.push_back(this);
    if (!active_) {
        // Routines and delayed calls stop here, before any callback of this change runs.
        for (const auto& behaviour : behaviours_) runtime_.scheduler_->StopAll(*behaviour);
    }
    for (Object* child : children_) child->MarkActivity(changed);
}

void Object::RefreshActivity() {
    // The list is shared, and a callback may change activity again, so `first` marks where this
    // call's entries begin.
    const std::size_t first = runtime_.activating_.size();
    MarkActivity(runtime_.activating_);
    runtime_.RunActivityCallbacks(first);
}

}  // namespace railhead
