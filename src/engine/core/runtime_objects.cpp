/*
 * Makes a runtime's objects, finds them by name or tag, and takes them away again. New objects
 * gather in unfinished_ while builds run, possibly nested, and the outermost Build then activates
 * them together through RunActivityCallbacks. Removal has two stages: RemoveDoomed runs the
 * destroy callbacks of what was marked, and Free then releases the memory. Callbacks may build and
 * destroy in turn, so the lists they can add to are walked by index.
 */
#include <algorithm>

#include "engine/core/nesting.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace railhead {
namespace {

/// Visits the active objects under `roots` in tree order until `visit` returns true.
bool VisitActive(std::span<Object* const> roots, const auto& visit) {
    // An inactive object hides its whole subtree, even children that are switched on themselves.
    return std::ranges::any_of(roots, [&](Object* object) {
        return object->IsActiveSelf() && (visit(*object) || VisitActive(object->Children(), visit));
    });
}

void VisitScenes(const Scenes& scenes, const auto& visit) {
    for (const auto& scene : scenes.All()) {
        if (VisitActive(scene->Roots(), visit)) return;
    }
}

Ref<Object> FindFirst(const Scenes& scenes, std::string Object::*field, std::string_view value) {
    Object* found = nullptr;
    VisitScenes(scenes, [&](Object& object) {
        if (object.*field == value) found = &object;
        return found != nullptr;
    });
    return found;
}

}  // namespace

Ref<Object> Runtime::Instantiate(std::string_view resource, const Placement& placement,
                                 const Template& prepare) {
    const Template* build = GetRegistry().FindTemplate(resource);
    if (!build) return {};
    // Both steps share one Build, so `prepare` finds the template's objects in place and still
    // runs before Build activates them.
    const auto buildAndPrepare = [&](Object& root) {
        (*build)(root);
        if (prepare) prepare(root);
    };
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text: both
    // "enemies/Slime" and "Slime" give the name "Slime".
    return Instantiate(std::string(resource.substr(resource.rfind('/') + 1)), buildAndPrepare, placement);
}

Object& Runtime::Instantiate(std::string name, const Template& build, const Placement& placement) {
    Object* root = nullptr;
    Build([&] {
        root = placement.parent ? &placement.parent->CreateChild(std::move(name))
                                : &scenes_.Active().Create(std::move(name));
        root->SetLocalPose({placement.position, placement.rotation});
        build(*root);
    });
    return *root;
}

void Runtime::Build(const std::function<void()>& build) {
    const Scope scope(*this);
    // If an outer build has listed 3 objects and an inner one adds 2 and throws, entries 3 and 4
    // are undone and the list shrinks back to 3.
    const std::size_t firstUnfinished = unfinished_.size();
    try {
        const Nesting busy(busyDepth_);
        const Nesting building(buildDepth_);
        build();
    } catch (...) {
        for (Object* object : std::span(unfinished_).subspan(firstUnfinished)) {
            if (object->building_) object->Destroy();
        }
        unfinished_.resize(firstUnfinished);
        throw;
    }
    if (buildDepth_ > 0) return;

    const std::size_t first = activating_.size();
    for (Object* object : unfinished_) {
        // Older objects are listed when they were given a behaviour during the build.
        if (!std::exchange(object->building_, false)) activating_.push_back(object);
    }
    for (Object* object : unfinished_) object->MarkActivity(activating_);
    // Emptied before the callbacks run, so that a build started by one of them does not take up
    // these objects again.
    unfinished_.clear();
    RunActivityCallbacks(first);
}

Ref<Object> Runtime::FindByName(std::string_view name) const {
    return FindFirst(scenes_, &Object::name, name);
}

Ref<Object> Runtime::FindByTag(std::string_view tag) const {
    return FindFirst(scenes_, &Object::tag, tag);
}

std::vector<Ref<Object>> Runtime::FindAllByTag(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    VisitScenes(scenes_, [&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

Object& Runtime::CreateObject(std::string name, Scene& scene, Object* parent) {
    Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, scene, std::move(name)));
    object.storeIndex_ = static_cast<std::uint32_t>(objects_.size() - 1);
    object.parent_ = parent;
    object.Siblings().push_back(&object);
    object.building_ = buildDepth_ > 0;
    object.active_ = object.ShouldBeActive();
    if (object.building_) unfinished_.push_back(&object);
    // RunDestroyCallbacks copies a parent's children once, so a child made after that has to be
    // destroyed in its own right.
    if (parent && parent->destroyed_) object.Destroy();
    ++treeVersion_;
    return object;
}

// Each callback is decided by the state at the moment it is due, so callbacks may switch objects in turn.
void Runtime::RunActivityCallbacks(std::size_t first) {
    // Rounds begun by callbacks append from here on and cut the list back to their own start, so
    // the entries from `first` to `end` stay in place.
    const std::size_t end = activating_.size();
    if (first == end) return;
    const Scope scope(*this);
    const Nesting busy(busyDepth_);
    ++treeVersion_;

    // RunCreate has gone through the whole round before the first Refresh.
    for (const auto step : {&Behaviour::RunCreate, &Behaviour::Refresh}) {
        for (std::size_t i = first; i < end; ++i) {
            const auto& behaviours = activating_[i]->behaviours_;
            for (std::size_t b = 0; b < behaviours.size(); ++b) (behaviours[b].get()->*step)();
        }
    }
    activating_.resize(first);
}

void Runtime::DestroyExpired() {
    constexpr double kTolerance = 1e-5;
    std::erase_if(timedDestructions_, [this](const auto& entry) {
        const auto& [due, object] = entry;
        // With the tolerance, an object due at 2.0 already goes at 1.999995, because the limit is
        // then 2.000005.
        if (object && due <= clock_.time + kTolerance) object->Destroy();
        return !object || object->doomed_;
    });
}

// Every callback runs before any memory is freed, and may add to what goes.
void Runtime::RemoveDoomed() {
    std::vector<Object*> destroyed;
    std::size_t nextObject = 0;
    std::size_t nextBehaviour = 0;
    while (nextObject < doomedObjects_.size() || nextBehaviour < doomedBehaviours_.size()) {
        if (nextBehaviour < doomedBehaviours_.size()) {
            doomedBehaviours_[nextBehaviour++]->RunDestroy();
        } else {
            RunDestroyCallbacks(*doomedObjects_[nextObject++], destroyed);
        }
    }

    for (const Ref<Behaviour>& doomed : doomedBehaviours_) {
        auto& behaviours = doomed->GetObject().behaviours_;
        const auto found = std::ranges::find(behaviours, doomed.Get(), &std::unique_ptr<Behaviour>::get);
        // Moved out first, so that the list is already without the behaviour when its destructor
        // runs.
        const std::unique_ptr<Behaviour> removed = std::move(*found);
        behaviours.erase(found);
        ++treeVersion_;
    }
    doomedBehaviours_.clear();
    doomedObjects_.clear();
    if (!destroyed.empty()) Free(destroyed);
}

void Runtime::RunDestroyCallbacks(Object& object, std::vector<Object*>& destroyed) {
    // An object can be reached both by its own entry and through its parent, but its callbacks run
    // once.
    if (std::exchange(object.destroyed_, true)) return;
    object.doomed_ = true;
    destroyed.push_back(&object);
    object.RefreshActivity();
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) object.behaviours_[i]->RunDestroy();

    // A callback may rescue a child by giving it another parent.
    for (Object* child : std::vector(object.children_)) {
        if (child->parent_ == &object) RunDestroyCallbacks(*child, destroyed);
    }
}

void Runtime::Free(const std::vector<Object*>& destroyed) {
    for (Object* object : destroyed) {
        // The references to the whole group expire before the first destructor, so no destructor
        // can reach a destroyed neighbour through one.
        object->ExpireRefs();
        for (const auto& behaviour : object->behaviours_) behaviour->ExpireRefs();
        // Children of a destroyed parent need no erasing, since the parent's list goes with it.
        if (!object->parent_ || !object->parent_->destroyed_) std::erase(object->Siblings(), object);
    }
    for (Object* object : destroyed) {
        // The whole group's behaviours go before its objects, last added first, so a behaviour's
        // destructor still finds its object in memory.
        while (!object->behaviours_.empty()) {
            const std::unique_ptr<Behaviour> last = std::move(object->behaviours_.back());
            object->behaviours_.pop_back();
        }
    }
    for (const Object* object : destroyed) {
        const std::uint32_t index = object->storeIndex_;
        // The last entry fills the hole, which avoids shifting the rest. With 5 objects and index
        // 1, object 4 moves to slot 1, takes that index, and the old object is popped from the
        // end.
        std::swap(objects_[index], objects_.back());
        objects_[index]->storeIndex_ = index;
        objects_.pop_back();
    }
    ++treeVersion_;
}

}  // namespace railhead
