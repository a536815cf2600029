#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace ostrela {

class Mesh;
class MeshView;
struct Material;

// The ribbon that the blade draws. It samples the blade after every frame, lets the samples age out, and rebuilds a
// smooth mesh through those that are left.
class WeaponTrailController final : public Component {
public:
    struct TrailPoint {
        // Its age in seconds.
        float _lifeTime = 0;
        Vec3 _basePosition = kZero;
        Vec3 _tipPosition = kZero;
    };

    void Describe(Fields& fields) override;

    // Switched off, the ribbon fades within its life time.
    void TrailEffectOn(bool isOn);
    // Switches it on, whatever the argument.
    void TrailEffectOn(float ignored);
    void SetTrailEffectLifeTime(float seconds) { _lifeTime = seconds; }
    // 0 is the ordinary look, 1 and 2 are the candy weapons'.
    void SetTrailEffectMaterial(int index);

    // The uniform Catmull-Rom spline from p1 (at 0) to p2 (at 1).
    static Vec3 CatmullRomSplineVector3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static float CatmullRomSplineFloat(float p0, float p1, float p2, float p3, float t);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    void TakeSample();
    void PointInterpolation();
    void BuildRibbon();

    Ref<Node> _basePoint;
    Ref<Node> _tipPoint;
    std::vector<std::shared_ptr<Material>> _trailEffectMaterial;
    float _lifeTime = 0.3f;
    float _interpolationDistance = 0.2f;
    // Both newest first.
    std::deque<TrailPoint> _pointList;
    std::vector<TrailPoint> _interpolatedPointList;
    // The ribbon, which holds world positions.
    std::shared_ptr<Mesh> _myMesh;
    Ref<MeshView> _myMeshFilter;
    bool _emit = false;
    bool _isPlaying = true;
};

}  // namespace ostrela
