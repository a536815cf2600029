/*
 * Keeps a list of blade positions and turns it into a textured strip of triangles. OnAfterFrame
 * runs the steps in a fixed order: sample, drop, age, interpolate, build. _emit says whether the
 * blade is drawing, while _isPlaying stays on until the samples are gone, so that a ribbon
 * switched off still gets its frames to fade in.
 */
#include "gameplay/hero/weapon_trail_controller.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

// For a float or, component by component, for a vector.
template <class T>
T CatmullRom(T p0, T p1, T p2, T p3, float t) {
    const T square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const T cube = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + square * t * t + cube * t * t * t);
}

}  // namespace

void WeaponTrailController::Describe(Fields& fields) {
    fields.Link(FIELD(_basePoint));
    fields.Link(FIELD(_tipPoint));
    fields.Link(FIELD(_myMeshFilter));
    fields.Required(FIELD(_trailEffectMaterial));
}

void WeaponTrailController::OnCreate() {
    _myMesh = std::make_shared<Mesh>();
    _myMeshFilter->SetMesh(_myMesh);
}

Vec3 WeaponTrailController::CatmullRomSplineVector3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CatmullRom(p0, p1, p2, p3, t);
}

float WeaponTrailController::CatmullRomSplineFloat(float p0, float p1, float p2, float p3, float t) {
    return CatmullRom(p0, p1, p2, p3, t);
}

void WeaponTrailController::TrailEffectOn(bool isOn) {
    // Switching off leaves _isPlaying alone; TakeSample clears it once the list is empty.
    _emit = isOn;
    if (isOn) _isPlaying = true;
}

void WeaponTrailController::TrailEffectOn(float /*ignored*/) {
    TrailEffectOn(true);
}

void WeaponTrailController::SetTrailEffectMaterial(int index) {
    _myMeshFilter->SetMaterial(_trailEffectMaterial.at(index));
}

void WeaponTrailController::OnAfterFrame() {
    // While game time stands still no sample ages, so none may be added.
    if (!_isPlaying || Time::Delta() == 0) return;

    TakeSample();
    std::erase_if(_pointList, [this](const TrailPoint& point) { return point._lifeTime > _lifeTime; });
    // The newest sample ages too. While the trail is off its age is handed on to the next one, so
    // in the end the whole list runs out together.
    for (TrailPoint& point : _pointList) point._lifeTime += Time::Delta();
    PointInterpolation();
    BuildRibbon();
}

// Once it is switched off, new samples are as old as the newest, so the ribbon clings to the blade while it fades.
void WeaponTrailController::TakeSample() {
    _isPlaying = _emit || !_pointList.empty();
    if (!_isPlaying) return;
    // There is a front to read: with _emit off, playing means that the list is not empty.
    const float age = _emit ? 0 : _pointList.front()._lifeTime;
    _pointList.push_front({age, _basePoint->position(), _tipPoint->position()});
}

void WeaponTrailController::PointInterpolation() {
    _interpolatedPointList.clear();
    const int count = static_cast<int>(_pointList.size());
    // Past either end the end sample repeats, so k = 0 has p1 and p2 alike and yields the newest
    // sample itself. An empty list skips the loop, and with it a clamp to an upper bound of -1.
    const auto at = [&](int index) -> const TrailPoint& { return _pointList[std::clamp(index, 0, count - 1)]; };
    for (int k = 0; k < count; ++k) {
        const TrailPoint &p0 = at(k - 2), &p1 = at(k - 1), &p2 = at(k), &p3 = at(k + 1);
        const float gap = glm::distance(p1._basePosition, p2._basePosition);
        // A gap of 0.5 at a distance of 0.2 makes two steps, t = 0 and t = 0.5; t = 1 is left to
        // the next segment. The minimum of one keeps the samples of a blade at rest.
        const int steps = std::max(static_cast<int>(gap / _interpolationDistance), 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            _interpolatedPointList.push_back({
                Lerp(p1._lifeTime, p2._lifeTime, t),
                CatmullRomSplineVector3(p0._basePosition, p1._basePosition, p2._basePosition, p3._basePosition, t),
                CatmullRomSplineVector3(p0._tipPosition, p1._tipPosition, p2._tipPosition, p3._tipPosition, t),
            });
        }
    }
}

void WeaponTrailController::BuildRibbon() {
    // The mesh holds world positions.
    _myMeshFilter->node().SetPosition(kZero);
    _myMeshFilter->node().SetRotation(kNoRotation);

    const size_t count = _interpolatedPointList.size();
    std::vector<MeshVertex> vertices;
    for (size_t i = 0; i < count; ++i) {
        // Runs from 0 at the newest point to 1 at the oldest. A lone point would divide by zero.
        const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        vertices.push_back({.position = _interpolatedPointList[i]._basePosition, .uv = {u, 0}});
        vertices.push_back({.position = _interpolatedPointList[i]._tipPosition, .uv = {u, 1}});
    }
    std::vector<uint32_t> indices;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty ribbon from
    // wrapping round.
    for (uint32_t i = 0; i + 2 < vertices.size(); ++i) {
        // Every other triangle of a strip is turned round, so that all face one way.
        const uint32_t turned = i % 2;
        // Triangle 0 is 0, 1, 2 and triangle 1 is 1, 3, 2.
        indices.insert(indices.end(), {i, i + 1 + turned, i + 2 - turned});
    }
    _myMesh->Set(std::move(vertices), std::move(indices));
    _myMesh->RecomputeNormals();
}

}  // namespace ostrela
