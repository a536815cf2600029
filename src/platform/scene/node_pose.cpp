/*
 * The local pose is what a node stores; its world pose is a cache worked out on demand. Local
 * setters mark the branch stale, and readers go through worldMatrix, which brings the ancestors up
 * to date first. World setters convert into the parent's space and end in the local setters.
 */
#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/scene/node.h"

namespace ostrela {
namespace {

// A node scaled to nothing has no space of its own to convert into.
std::optional<Mat4> WorldToLocal(const Node* space) {
    if (!space) return Mat4(1);
    const Mat4& matrix = space->worldMatrix();
    // Rules out zero as well as infinite, NaN and denormal determinants. A scale of (1, 0, 1)
    // gives 0, hence no inverse.
    if (!std::isnormal(glm::determinant(glm::mat3(matrix)))) return std::nullopt;
    return glm::inverse(matrix);
}

Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

}  // namespace

void Node::SetParent(Node* parent) {
    // Taken while the old parent still counts, as later recalculation uses the new one.
    const Mat4 world = worldMatrix();
    const Quat worldRotation = rotation();

    auto& oldSiblings = Siblings();
    const auto place = std::ranges::find(oldSiblings, this, &std::unique_ptr<Node>::get);
    // Holds the node between the two lists; erasing a pointer that still owned it would destroy
    // it.
    std::unique_ptr<Node> self = std::move(*place);
    oldSiblings.erase(place);
    _parent = parent;
    Siblings().push_back(std::move(self));

    if (const auto toLocal = WorldToLocal(parent)) {
        const Mat4 local = *toLocal * world;
        _localPosition = Vec3(local[3]);
        _localScale = ScaleOf(local);
    }
    // Also marks the branch stale, which the direct writes to position and scale above rely on.
    SetRotation(worldRotation);
    RefreshShown();
}

void Node::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    ForgetWorldPose();
}

void Node::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    ForgetWorldPose();
}

void Node::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    ForgetWorldPose();
}

// Below a stale node everything is stale already.
void Node::ForgetWorldPose() {
    if (_isWorldPoseStale) return;
    _isWorldPoseStale = true;
    for (const auto& child : _children) child->ForgetWorldPose();
}

const Mat4& Node::worldMatrix() const {
    if (!_isWorldPoseStale) return _worldMatrix;
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This call must precede the next line, since it is what makes the parent's _worldRotation
        // current. It also keeps a fresh node from lying below a stale one, the rule that lets
        // ForgetWorldPose stop early.
        _worldMatrix = _parent->worldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
    }
    _isWorldPoseStale = false;
    ++_poseVersion;
    return _worldMatrix;
}

Quat Node::rotation() const {
    worldMatrix();
    return _worldRotation;
}

uint32_t Node::poseVersion() const {
    worldMatrix();
    return _poseVersion;
}

Vec3 Node::scale() const {
    return ScaleOf(worldMatrix());
}

void Node::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    if (const auto toLocal = WorldToLocal(_parent)) SetLocalPosition(TransformPoint(*toLocal, position));
}

void Node::SetRotation(Quat rotation) {
    // Takes the parent's turn out of the wanted one: under a parent turned 90 degrees about an
    // axis, a world turn of 120 about it becomes 30 locally.
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->rotation()) * rotation) : rotation);
}

void Node::SetForward(Vec3 direction) {
    if (Normalized(direction) != kZero) SetRotation(Facing(direction));
}

void Node::Turn(Vec3 axis, float degrees) {
    SetLocalRotation(glm::normalize(_localRotation * AxisAngle(axis, degrees)));
}

}  // namespace ostrela
