#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace ostrela {

struct Material;

// A box along the axes.
struct Bounds {
    Vec3 center = kZero;
    Vec3 size = kZero;
};

struct MeshVertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0};
    // On a lit, opaque material an alpha of 0 makes the vertex shine by itself; on any other it is the opacity.
    Color color = kWhite;
};

// How a mesh's vertices follow the bones of its model.
struct Skin {
    struct Bone {
        // From the model's root.
        std::string path;
        Mat4 fromBindPose{1};
        // How far the bone's farthest vertex is from it; negative when it moves none.
        float reach = -1;
    };
    // The heaviest bone comes first, and the weights add up to 1.
    struct Influence {
        std::array<uint16_t, 4> bones{};
        std::array<float, 4> weights{};
    };

    std::vector<Bone> bones;
    // One for each vertex.
    std::vector<Influence> influences;
};

// Triangles, from a model or made by code. The front of a triangle is the side from which its corners run
// anticlockwise.
class Mesh : public Object {
public:
    // A run of indices that is drawn with one material.
    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        std::shared_ptr<Material> material;
    };

    // Cheap enough to call every frame. Without parts the mesh is a single one, which its MeshView gives a material.
    void Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts = {});
    // Points each vertex's normal out of the triangles that meet in it.
    void RecomputeNormals();
    void SetSkin(Skin skin) { _skin = std::move(skin); }

    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Part>& parts() const { return _parts; }
    // Without bones unless the mesh is skinned.
    const Skin& skin() const { return _skin; }
    // Of a skinned mesh, in its bind pose.
    const Bounds& bounds() const { return _bounds; }
    // Changes whenever the vertices do.
    uint32_t version() const { return _version; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Part> _parts{1};
    Skin _skin;
    Bounds _bounds;
    uint32_t _version = 0;
};

}  // namespace ostrela
