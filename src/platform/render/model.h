#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace ostrela {

class Mesh;
struct Blueprint;
struct Clip;
struct SourceLine;

// The nodes, meshes and clips of a .glb file, in the game's space.
struct Model {
    struct Piece {
        std::string name;
        // From the model's root.
        std::string path;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::shared_ptr<Mesh> mesh;
        std::vector<Piece> children;
    };

    static std::shared_ptr<Model> Read(const std::string& path);

    // The mesh of the piece with that path, or for the empty path the first one; null when there is none.
    std::shared_ptr<Mesh> MeshAt(std::string_view path) const;

    std::vector<Piece> pieces;
    std::vector<std::shared_ptr<const Clip>> clips;
};

// Gives the node the model's pieces as children, with a MeshView for each mesh, and an Animator if there are clips.
void AddModelToBlueprint(const std::string& modelPath, const SourceLine& source, Blueprint& node);

}  // namespace ostrela
