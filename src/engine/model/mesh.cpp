/*
 * Fits a mesh's bounding box to its vertices, or to the origin when there are none.
 */
#include "engine/model/mesh.h"

namespace railhead {

void Mesh::UpdateBounds() {
    // Starting from a vertex keeps the origin out of the box of a mesh that lies away from it.
    boundsMin = boundsMax = positions.empty() ? glm::vec3(0) : positions.front();
    for (const glm::vec3& position : positions) {
        boundsMin = glm::min(boundsMin, position);
        boundsMax = glm::max(boundsMax, position);
    }
}

}  // namespace railhead
