/*
 * Stores a mesh's triangles and derives its bounds and normals from them. Set and RecomputeNormals
 * both raise the version, by which users can tell that the vertices changed.
 */
#include "platform/render/mesh.h"

#include <glm/common.hpp>

namespace ostrela {
namespace {

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, high - low};
}

}  // namespace

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _parts = std::move(parts);
    // Keeps at least one part in each mesh, which lets MeshView take the first without checking.
    if (_parts.empty()) _parts.push_back({0, static_cast<uint32_t>(_indices.size()), nullptr});
    // The old influences belonged to the old vertices, so a skin has to be set again after this.
    _skin = {};
    _bounds = BoundsOf(_vertices);
    ++_version;
}

void Mesh::RecomputeNormals() {
    for (MeshVertex& vertex : _vertices) vertex.normal = kZero;
    for (size_t first = 0; first + 2 < _indices.size(); first += 3) {
        MeshVertex& a = _vertices[_indices[first]];
        MeshVertex& b = _vertices[_indices[first + 1]];
        MeshVertex& c = _vertices[_indices[first + 2]];
        // The cross product is as long as twice the triangle's area, so larger triangles count for
        // more in the sum.
        const Vec3 outward = glm::cross(c.position - a.position, b.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += outward;
    }
    for (MeshVertex& vertex : _vertices) vertex.normal = Normalized(vertex.normal);
    ++_version;
}

}  // namespace ostrela
