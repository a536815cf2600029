/*
 * Places a mesh in the scene and adds its parts to the draw list when the camera can see them.
 * Describe picks the mesh out of a model, and OnBound then looks up the skeleton's nodes for its
 * bones. With bones, Draw lets PoseBones compute their matrices and decide on visibility; without
 * them, the node's own matrix and the mesh's bounds serve.
 */
#include "platform/render/mesh_view.h"

#include <algorithm>
#include <limits>

#include "platform/base/fault.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

float Largest(Vec3 sides) {
    return std::max({sides.x, sides.y, sides.z});
}

}  // namespace

void MeshView::Describe(Fields& fields) {
    std::shared_ptr<Model> model;
    std::string meshPath;
    fields.Value("model", model);
    fields.Value("mesh", meshPath);
    fields.Value("material", _material);
    fields.Value("color", _color);
    fields.Value("emission", _emission);
    fields.OptionalLink("skeleton", _skeleton);
    if (!model) return;
    _mesh = model->MeshAt(meshPath);
    if (!_mesh) fields.Fail(fmt::format("the model has no mesh at \"{}\"", meshPath));
}

void MeshView::OnBound() {
    if (!_skeleton || !_mesh) return;
    // Entries line up with the skin's bones by index, which PoseBones relies on.
    for (const Skin::Bone& bone : _mesh->skin().bones) _bones.emplace_back(&_skeleton->Child(bone.path));
}

void MeshView::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Without bones, Draw treats the mesh as a rigid one, even if it has a skin.
    _bones.clear();
    _bonePoses.clear();
}

void MeshView::FitInto(float size) {
    // A mesh without extent would lead to a division by zero.
    if (!_mesh || Largest(_mesh->bounds().size) == 0) return;
    const float scale = size / Largest(_mesh->bounds().size);
    node().SetLocalScale(Vec3(scale));
    // A point is scaled and turned before it is moved, so the centre goes through the same steps
    // and is then subtracted. With a longest side of 4 and a size of 2 the scale is 0.5, and an
    // unturned centre at height 2 puts the node at -1.
    node().SetLocalPosition(node().localRotation() * _mesh->bounds().center * -scale);
}

void MeshView::SetDownOnOrigin() {
    if (!_mesh || _mesh->vertices().empty()) return;
    const Quat rotation = node().localRotation();
    const Vec3 scale = node().localScale();
    float lowest = std::numeric_limits<float>::max();
    // Goes through the vertices because the corners of a turned box could lie lower than the mesh
    // does.
    for (const MeshVertex& vertex : _mesh->vertices())
        lowest = std::min(lowest, (rotation * (vertex.position * scale)).y);
    node().SetLocalPosition(WithY(node().localPosition(), -lowest));
}

Material& MeshView::sharedMaterial() const {
    if (_material) return *_material;
    if (!_mesh || !_mesh->parts().front().material) throw Fault("\"{}\" has no material", node().Path());
    return *_mesh->parts().front().material;
}

// A ragdoll flies far from its root, so what counts is where each bone is.
bool MeshView::PoseBones(const DrawList& list) {
    const std::vector<Skin::Bone>& bones = _mesh->skin().bones;
    _bonePoses.resize(bones.size());
    bool isSeen = false;
    // Does not stop at the first visible bone, since drawing needs the poses of the others too.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].reach < 0 || !_bones[i]) continue;
        const Node& bone = *_bones[i];
        _bonePoses[i] = bone.worldMatrix() * bones[i].fromBindPose;
        // The reach is in the bone's own units, so its largest scale gives a sphere that is big
        // enough on each axis.
        isSeen = isSeen || list.Sees(bone.position(), bones[i].reach * Largest(bone.scale()));
    }
    return isSeen;
}

void MeshView::Draw(DrawList& list) {
    if (!_mesh || _mesh->indices().empty()) return;
    const Mat4& toWorld = node().worldMatrix();
    // Maps a cube from -1 to 1 onto the bounds, hence the half size. Its last column is the centre
    // of the bounds in the world, which is passed along with each part below.
    const Mat4 box = toWorld * Compose(_mesh->bounds().center, kNoRotation, _mesh->bounds().size / 2.0f);
    if (!(_bones.empty() ? list.Sees(box) : PoseBones(list))) return;

    // Static, so that the pointer handed to the list stays valid after this call.
    static const Material kPlain;
    for (size_t part = 0; part < _mesh->parts().size(); ++part) {
        const Material* material = (_material ? _material : _mesh->parts()[part].material).get();
        list.AddMesh({.mesh = _mesh.get(),
                      .part = part,
                      .material = material ? material : &kPlain,
                      .toWorld = _bones.empty() ? toWorld : Mat4(1),
                      .bones = _bonePoses,
                      .tint = _color,
                      .emission = _emission},
                     box[3]);
    }
}

}  // namespace ostrela
