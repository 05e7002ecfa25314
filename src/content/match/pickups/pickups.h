#pragma once

namespace railhead {

class Registry;
class Scene;
struct BuiltMap;

/// The things on a map that a player walks over to take.
void RegisterPickups(Registry& registry);

/// Lays the packs at the map's markers, and as many orbs as the map asks for; the orbs find their own points.
void AddPickups(Scene& scene, const BuiltMap& map);

}  // namespace railhead
