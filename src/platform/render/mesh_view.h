#pragma once

#include <memory>
#include <vector>

#include "platform/animation/tintable.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace ostrela {

// Shows a mesh at its node or, when it has a skeleton, wherever the bones are. SetEnabled switches it on and off.
class MeshView : public Drawable, public Tintable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    // A skinned mesh that is given this way stands alone, in its bind pose.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    // Scales and moves the node so that the mesh's longest side is `size` and its centre is at the parent's origin.
    void FitInto(float size);
    // Moves the node up or down so that the mesh's lowest vertex, turned and scaled as the node is, is level with the
    // parent's origin.
    void SetDownOnOrigin();

    // The material that it was given, or else that of the mesh's first part. Others may be using it too.
    Material& sharedMaterial() const;
    // For every part of the mesh; null goes back to the mesh's own.
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // For this object alone, on top of its materials: the colour multiplies theirs and the emission adds to theirs.
    Color color() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    Color emission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }

private:
    void OnBound() override;
    // False when the camera sees none of it.
    bool PoseBones(const DrawList& list);

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Color _color = kWhite;
    Color _emission = kBlack;
    Ref<Node> _skeleton;
    std::vector<Ref<Node>> _bones;
    std::vector<Mat4> _bonePoses;
};

}  // namespace ostrela
