#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

class Body;
class PhysicsObject;

// A shape that things hit or, as a trigger, pass through. It follows its node, scale included, and is off while it is
// disabled or its node is hidden. With a Body on the same node it is that body's shape.
//
// OnContact comes once, when a contact begins and one of the two is a dynamic body. OnTrigger comes once, when
// something begins to overlap a trigger and at least one of the two has a Body, dynamic or not.
class Collider final : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Cylinder };
    enum class Axis { X, Y, Z };

    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    const std::string& tag() const { return node().tag(); }

private:
    friend class PhysicsObject;
    friend class PhysicsWorld;

    void OnBound() override;
    void OnActiveChanged() override;

    Shape _shape = Shape::Box;
    Vec3 _centre = kZero;
    Vec3 _size{1};
    float _radius = 0.5f;
    // From end to end, along the axis.
    float _height = 1;
    Axis _axis = Axis::Y;
    bool _isTrigger = false;
    // A body's own friction takes its place.
    float _friction = 1;

    // Only without a body, whose object stands for it otherwise.
    std::unique_ptr<PhysicsObject> _object;
};

// The nearest collider along the ray, triggers included, among those on the layer.
Collider* Pick(const Ray& ray, float reach, Layer layer);

}  // namespace ostrela
