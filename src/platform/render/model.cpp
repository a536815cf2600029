/*
 * Turns a .glb resource into a tree of pieces, and that tree into blueprint nodes. The nodes hold
 * no meshes: a MeshView gets the model's path and the piece's path as attributes, the second being
 * what MeshAt looks up. What is made here carries the source line that asked for the model.
 */
#include "platform/render/model.h"

#include "platform/base/fault.h"
#include "platform/render/gltf_file.h"
#include "platform/render/mesh.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/resources.h"

namespace ostrela {
namespace {

// Goes depth first, a piece before its children, which decides what the empty path finds. A piece
// that matches but has no mesh does not end the search.
std::shared_ptr<Mesh> FindMesh(const std::vector<Model::Piece>& pieces, std::string_view path) {
    for (const Model::Piece& piece : pieces) {
        if (piece.mesh && (path.empty() || piece.path == path)) return piece.mesh;
        if (auto mesh = FindMesh(piece.children, path)) return mesh;
    }
    return nullptr;
}

// wayToRoot leads from this node up to the one that receives the model: ".." for a top piece,
// "../.." for its child.
Blueprint BlueprintOf(const Model::Piece& piece, const Attribute& model, const std::string& wayToRoot) {
    Blueprint node{.name = piece.name,
                   .position = piece.position,
                   .rotation = piece.rotation,
                   .scale = piece.scale,
                   .source = model.source};
    if (piece.mesh) {
        Element view{"MeshView", {}, {model, {"mesh", piece.path, model.source}}, {}, model.source};
        if (!piece.mesh->skin().bones.empty()) view.Set({"skeleton", wayToRoot, model.source});
        node.components.push_back(std::move(view));
    }
    for (const Model::Piece& child : piece.children)
        node.children.push_back(BlueprintOf(child, model, wayToRoot + "/.."));
    return node;
}

}  // namespace

std::shared_ptr<Model> Model::Read(const std::string& path) {
    const std::string bytes = Resources::ReadFile(path + ".glb");
    try {
        // ReadFile stays outside the try, so its own errors pass unchanged; those of the parser
        // gain the file's name.
        return std::make_shared<Model>(ReadGltf(bytes));
    } catch (const std::exception& error) {
        throw Fault("{}.glb: {}", path, error.what());
    }
}

std::shared_ptr<Mesh> Model::MeshAt(std::string_view path) const {
    return FindMesh(pieces, path);
}

void AddModelToBlueprint(const std::string& modelPath, const SourceLine& source, Blueprint& node) {
    const auto model = Resources::Load<Model>(modelPath);
    const Attribute attribute{"model", modelPath, source};
    for (const Model::Piece& piece : model->pieces) node.children.push_back(BlueprintOf(piece, attribute, ".."));
    if (!model->clips.empty()) node.components.push_back({"Animator", {}, {attribute}, {}, source});
}

}  // namespace ostrela
