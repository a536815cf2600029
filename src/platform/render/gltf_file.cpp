/*
 * Turns a binary glTF file into a Model with its tree of pieces, meshes, skins and clips. ReadGltf
 * parses the bytes and hands the result to a GltfReader, which first gives each node of the scene
 * a unique path, then builds the pieces, and last the clips. Skins and clips refer to nodes by
 * these paths, so the paths have to be complete before anything else is read. Positions, normals,
 * rotations and bind matrices are all mirrored in x on the way, and they must stay consistent with
 * each other.
 */
#include "platform/render/gltf_file.h"

#include <algorithm>
#include <numeric>

#include <tiny_gltf.h>

#include "platform/animation/clip.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "platform/render/gltf_accessor.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

namespace ostrela {
namespace {

// Multiplied into x, y, z and w. Mirroring x flips a rotation's y and z and keeps its x and w, so
// a turn about the x axis stays as it is and one about y or z runs the other way.
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

// Blender keeps names unique by appending ".001" and so on.
std::string WithoutSuffix(const std::string& name) {
    // "Wheel.001" becomes "Wheel", while "Wheel.1" and "Wheel.left" stay whole, because the dot
    // and what follows must be four characters and parse as a number.
    const size_t dot = name.rfind('.');
    const bool isNumbered = dot != name.npos && name.size() - dot == 4 && ParseNumber<int>(name.substr(dot + 1));
    return isNumbered ? name.substr(0, dot) : name;
}

// Numbers that the file leaves out keep their value from whenAbsent: an empty list gives all of
// it, and a list of three gives its w.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 whenAbsent) {
    for (int axis = 0; axis < std::min<int>(4, std::ssize(numbers)); ++axis)
        whenAbsent[axis] = static_cast<float>(numbers[axis]);
    return whenAbsent;
}

// Weights of (1, 3, 0, 0) come out as 0.75 for the second slot's bone and 0.25 for the first's.
// ReadSkin relies on this descending order.
Skin::Influence InfluenceOf(Vec4 bones, Vec4 weights) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&weights](int slot) { return weights[slot]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    // Written so that a total that is not a number is refused as well as zero.
    if (!(total > 0)) throw Fault("a skinned vertex follows no bone");
    Skin::Influence influence;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        influence.bones[rank] = static_cast<uint16_t>(bones[order[rank]]);
        influence.weights[rank] = weights[order[rank]] / total;
    }
    return influence;
}

class GltfReader {
public:
    // An empty path marks a node that FindPaths has not reached.
    explicit GltfReader(const tinygltf::Model& file) : _file(file), _paths(file.nodes.size()) {}

    Model Read() {
        Model model;
        // The default scene is -1 when the file names none, and then the first one is read.
        const std::vector<int>& top = _file.scenes.at(std::max(_file.defaultScene, 0)).nodes;
        for (const int node : top) FindPaths(node, "");
        for (const int node : top) model.pieces.push_back(ReadPiece(node));
        for (const tinygltf::Animation& animation : _file.animations) model.clips.push_back(ReadClip(animation));
        return model;
    }

private:
    void FindPaths(int index, const std::string& prefix) {
        // This also ends the recursion if a node is its own descendant.
        if (!_paths.at(index).empty()) throw Fault("node {} is in the scene twice", index);
        const tinygltf::Node& node = _file.nodes[index];
        // A matrix would bypass the separate position, rotation and scale that ReadPiece mirrors
        // and that clips animate.
        if (node.name.empty() || !node.matrix.empty()) throw Fault("node {}: expected a name and no matrix", index);
        const std::string plain = prefix + WithoutSuffix(node.name);
        std::string path = plain;
        // Siblings "Wheel", "Wheel.001" and "Wheel.002" all shorten to the same name and get the
        // paths "Wheel", "Wheel2" and "Wheel3".
        for (int copy = 2; std::ranges::count(_paths, path) > 0; ++copy) path = fmt::format("{}{}", plain, copy);
        _paths[index] = path;
        for (const int child : node.children) FindPaths(child, _paths[index] + "/");
    }

    Model::Piece ReadPiece(int index) {
        const tinygltf::Node& node = _file.nodes[index];
        // glTF stores x, y, z, w, whereas the constructor of Quat below takes w first.
        const Vec4 turn = VectorOf(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        Model::Piece piece{.name = _paths[index].substr(_paths[index].rfind('/') + 1),
                           .path = _paths[index],
                           .position = VectorOf(node.translation, Vec4(0)) * kMirrorPoint,
                           .rotation = Quat(turn.w, turn.x, turn.y, turn.z),
                           .scale = VectorOf(node.scale, Vec4(1))};
        if (node.mesh >= 0) {
            // Nodes that show the same mesh with the same skin share one Mesh. The skin is part of
            // the key because the Mesh holds its bones; without a skin it is -1.
            std::shared_ptr<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
            if (!mesh) mesh = ReadMesh(_file.meshes.at(node.mesh), node.skin);
            piece.mesh = mesh;
        }
        for (const int child : node.children) piece.children.push_back(ReadPiece(child));
        return piece;
    }

    // A missing attribute is filled with the same value for each vertex, so that callers can index
    // all attributes alike.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, size_t count,
                                    Vec4 whenAbsent) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector(count, whenAbsent);
        std::vector<Vec4> values = ReadAccessor(_file, found->second);
        if (values.size() != count) throw Fault("expected {} for each vertex", name);
        return values;
    }

    // Seen through the game's left-handed cameras, a mirrored triangle still runs the same way round.
    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, int skin) const {
        // The primitives are joined into one list of vertices and one of indices, and each becomes
        // a part with its own range of indices and its material.
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Mesh::Part> parts;
        std::vector<Skin::Influence> influences;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            const std::vector<Vec4> positions = ReadAccessor(_file, primitive.attributes.at("POSITION"));
            const size_t count = positions.size();
            const std::vector<Vec4> corners = ReadAccessor(_file, primitive.indices);
            parts.push_back(
                {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(corners.size()), MaterialOf(primitive)});
            for (const Vec4 corner : corners) {
                if (!(corner.x >= 0 && corner.x < static_cast<float>(count))) throw Fault("a triangle lacks a vertex");
                // Indices count from the primitive's own first vertex, so they are shifted by the
                // vertices that came before: after 100 of them, corner 5 becomes 105. This has to
                // happen before the primitive's own vertices are added.
                indices.push_back(static_cast<uint32_t>(vertices.size()) + static_cast<uint32_t>(corner.x));
            }

            const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL", count, {0, 1, 0, 0});
            const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0", count, Vec4(0));
            const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0", count, Vec4(1));
            for (size_t i = 0; i < count; ++i) {
                vertices.push_back({positions[i] * kMirrorPoint,
                                    normals[i] * kMirrorPoint,
                                    uvs[i],
                                    {colors[i].r, colors[i].g, colors[i].b, colors[i].a}});
            }
            if (skin < 0) continue;
            const std::vector<Vec4> bones = ReadAttribute(primitive, "JOINTS_0", count, Vec4(0));
            // A primitive without weights gets zeros, which InfluenceOf refuses, so a skinned mesh
            // has one influence for each vertex.
            const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0", count, Vec4(0));
            std::ranges::transform(bones, weights, std::back_inserter(influences), InfluenceOf);
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->Set(std::move(vertices), std::move(indices), std::move(parts));
        // Set clears the skin, so the skin has to follow it. The vertices have been moved into the
        // mesh by then and are read back from there.
        if (skin >= 0) mesh->SetSkin(ReadSkin(_file.skins.at(skin), std::move(influences), mesh->vertices()));
        return mesh;
    }

    std::shared_ptr<Material> MaterialOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return nullptr;
        // Only the material's name is taken from the file; its properties come from the resource
        // of that name.
        return Resources::Load<Material>("Material/" + WithoutSuffix(_file.materials.at(primitive.material).name));
    }

    Skin ReadSkin(const tinygltf::Skin& source, std::vector<Skin::Influence> influences,
                  const std::vector<MeshVertex>& vertices) const {
        Skin skin{.influences = std::move(influences)};
        const std::vector<Vec4> columns = ReadAccessor(_file, source.inverseBindMatrices);
        const Mat4 mirror = Compose(kZero, kNoRotation, kMirrorPoint);
        for (size_t first = 0; const int joint : source.joints) {
            // The accessor holds one matrix for each joint, in the order of the joints, as four
            // columns each.
            const Mat4 matrix(columns.at(first), columns.at(first + 1), columns.at(first + 2), columns.at(first + 3));
            // The vertices are already mirrored, so the right-hand mirror undoes that, the file's
            // matrix does its work, and the left-hand mirror brings the result back to the game's
            // side.
            skin.bones.push_back({_paths.at(joint), mirror * matrix * mirror});
            first += 4;
        }
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Skin::Influence& influence = skin.influences[i];
            // The heaviest weights come first, so the first zero ends the bones that matter. A
            // bone that moves no vertex keeps its negative reach.
            for (size_t rank = 0; rank < influence.bones.size() && influence.weights[rank] > 0; ++rank) {
                Skin::Bone& bone = skin.bones.at(influence.bones[rank]);
                bone.reach = std::max(bone.reach, glm::length(TransformPoint(bone.fromBindPose, vertices[i].position)));
            }
        }
        return skin;
    }

    std::shared_ptr<Clip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<Clip>();
        clip->name = WithoutSuffix(animation.name);
        // Only a custom property "loop" that is the boolean true counts; a number 1 does not.
        clip->loops = animation.extras.Has("loop") && animation.extras.Get("loop") == tinygltf::Value(true);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            Track track = ReadTrack(channel, animation.samplers.at(channel.sampler));
            // Measured before the keys are thinned out below: a track that holds one value from 0
            // to 2 seconds keeps a single key but still makes the clip 2 seconds long.
            clip->length = std::max(clip->length, track.keys.back().time);
            // Most of a skeleton's tracks stand still.
            const auto isLikeFirst = [&track](const Track::Key& key) { return key.value == track.keys[0].value; };
            if (std::ranges::all_of(track.keys, isLikeFirst)) track.keys = {track.keys[0]};
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    }

    Track ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        static const std::map<std::string, std::pair<Track::Property, Vec4>> kProperties = {
            {"translation", {Track::Property::Position, kMirrorPoint}},
            {"rotation", {Track::Property::Rotation, kMirrorRotation}},
            {"scale", {Track::Property::Scale, Vec4(1)}}};
        // Throws for any other target, such as the weights of morph targets.
        const auto& [property, mirror] = kProperties.at(channel.target_path);
        const std::vector<Vec4> times = ReadAccessor(_file, sampler.input);
        const std::vector<Vec4> values = ReadAccessor(_file, sampler.output);
        // Cubic spline samplers store three values for each time and are refused here.
        if (times.size() != values.size()) throw Fault("expected linear keys, one value for each time");

        Track track{.path = _paths.at(channel.target_node), .property = property};
        // Keys are mirrored just as ReadPiece mirrors the resting pose, so the two agree; scale
        // needs no mirroring.
        for (size_t i = 0; i < times.size(); ++i) track.keys.push_back({times[i].x, values[i] * mirror});
        return track;
    }

    // Only a reference, so the parsed file must outlive the reader, as it does in ReadGltf.
    const tinygltf::Model& _file;
    std::vector<std::string> _paths;
    // By the indices of the mesh and of its skin.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace

Model ReadGltf(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
        throw Fault("expected a glTF binary: {}", Trim(error));
    }
    return GltfReader(file).Read();
}

}  // namespace ostrela
