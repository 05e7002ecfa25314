/*
 * Stores scene and template builders by name in two separate maps, so a scene and a template may
 * share a name. Both kinds go through the same two helpers.
 */
#include "engine/core/registry.h"

#include <stdexcept>

namespace railhead {
namespace {

void Add(auto& builders, const std::string& name, auto build) {
    // emplace keeps the existing entry when the name is taken, so the first builder survives the
    // throw.
    if (!builders.emplace(name, std::move(build)).second) {
        throw std::logic_error("\"" + name + "\" is registered twice");
    }
}

const auto* Find(const auto& builders, std::string_view name) {
    // The pointer returned stays valid as the map grows, since std::map does not move its entries.
    const auto found = builders.find(name);
    return found == builders.end() ? nullptr : &found->second;
}

}  // namespace

void Registry::AddScene(std::string name, SceneBuilder build) {
    Add(scenes_, name, std::move(build));
}

void Registry::AddTemplate(std::string name, TemplateBuilder build) {
    Add(templates_, name, std::move(build));
}

const Registry::SceneBuilder* Registry::FindScene(std::string_view name) const {
    return Find(scenes_, name);
}

const Registry::TemplateBuilder* Registry::FindTemplate(std::string_view name) const {
    return Find(templates_, name);
}

}  // namespace railhead
