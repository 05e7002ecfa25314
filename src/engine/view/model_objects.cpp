/*
 * Turns a model's flat node list into a tree of objects, with a MeshRenderer on each node that has
 * a mesh. Both entry points share BuildNodes and differ in who supplies the root object.
 */
#include "engine/view/model_objects.h"

#include "engine/core/object.h"
#include "engine/model/model.h"

namespace railhead {
namespace {

Object& CreateNode(Object& parent, const ModelNode& node) {
    Object& object = parent.CreateChild(node.name, node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    return object;
}

/// Builds all nodes below `first`, which stands for the first node. Further root nodes go below `others`.
void BuildNodes(Object& first, Object& others, const Model& model, const Material& material, Shadow shadow) {
    std::vector<Object*> objects;
    objects.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) {
        // Looks the parent up among the objects made so far, so a node must come after its parent
        // in the list, and the first node must have none.
        Object& parent = node.parent == ModelNode::kNoParent ? others : *objects[node.parent];
        Object& object = objects.empty() ? first : CreateNode(parent, node);
        objects.push_back(&object);
        if (!node.mesh) continue;
        object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = node.mesh;
            renderer.material = material;
            renderer.shadow = shadow;
        });
    }
}

}  // namespace

Object& CreateModel(Object& parent, const Model& model, const Material& material, Shadow shadow) {
    // Throws for a model without nodes, before any object is made.
    Object& root = CreateNode(parent, model.nodes.at(0));
    BuildNodes(root, parent, model, material, shadow);
    return root;
}

void BuildModel(Object& root, const Model& model, const Material& material, Shadow shadow) {
    // Passing `root` twice puts further root nodes below it, where CreateModel makes them its
    // siblings.
    BuildNodes(root, root, model, material, shadow);
}

void SetMaterialOfTree(const Object& root, const Material& material) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        renderer->material = material;
    }
}

}  // namespace railhead
