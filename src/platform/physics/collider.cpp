/*
 * Reads a shape's settings and gives a collider without a body its own PhysicsObject while it is
 * active. Beside a Body it makes none, since the body's object takes this collider as its shape.
 */
#include "platform/physics/collider.h"

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_object.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"

namespace ostrela {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Required("shape", _shape);
    fields.Value("centre", _centre);
    fields.Value("trigger", _isTrigger);
    fields.Value("friction", _friction);
    // Each shape asks only for the sizes it uses, so a sphere ends before height and axis.
    if (_shape == Shape::Box) return fields.Required("size", _size);
    fields.Required("radius", _radius);
    if (_shape == Shape::Sphere) return;
    fields.Required("height", _height);
    fields.Value("axis", _axis);
}

void Collider::OnBound() {
    if (node().TryGet<Body>() && node().TryGet<Collider>() != this) throw Fault("a body has only one collider");
}

void Collider::OnActiveChanged() {
    // A second object here would put the same shape into Bullet twice.
    if (node().TryGet<Body>()) return;
    _object = isActive() ? std::make_unique<PhysicsObject>(node(), nullptr, this) : nullptr;
}

Collider* Pick(const Ray& ray, float reach, Layer layer) {
    return Engine::Get().physics().Pick(ray, reach, layer);
}

}  // namespace ostrela
