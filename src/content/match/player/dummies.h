#pragma once

namespace railhead {

class AssaultRifleDummy;
class Dummy;
class Object;

/// Makes `root` a training dummy where it stands: a straw figure on a timber frame with a target on its
/// chest, on the opponents' layer, with a bar and a revival countdown over its head. `sceneId` is its
/// networked id among the scene's objects.
Dummy& BuildDummy(Object& root, int sceneId);

/// A dummy that walks and carries a rifle whose shots show and harm nobody.
AssaultRifleDummy& BuildShootingDummy(Object& root, int sceneId);

}  // namespace railhead
