#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace railhead {

class Object;
class Scene;

/// Every scene and object template that can be made by name. Filled once, then shared by all runtimes, so its
/// builders must keep no state.
class Registry {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<void(Object& root)>;

    /// Registering a name twice is a bug, and throws.
    void AddScene(std::string name, SceneBuilder build);
    void AddTemplate(std::string name, TemplateBuilder build);

    /// Null for an unknown name.
    const SceneBuilder* FindScene(std::string_view name) const;
    const TemplateBuilder* FindTemplate(std::string_view name) const;

private:
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace railhead
