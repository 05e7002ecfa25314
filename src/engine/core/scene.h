#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace railhead {

class Object;
class Runtime;

/// A named tree of objects that is loaded and unloaded as a whole.
class Scene final : public Referable {
public:
    Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

    Runtime& GetRuntime() const { return runtime_; }
    const std::string& Name() const { return name_; }
    std::span<Object* const> Roots() const { return roots_; }

    Object& Create(std::string name, Vec3 position = {});

private:
    friend class Object;
    friend class Runtime;

    Runtime& runtime_;
    std::string name_;
    std::vector<Object*> roots_;
};

}  // namespace railhead
