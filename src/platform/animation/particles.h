#pragma once

#include <vector>

#include "platform/animation/emitter.h"
#include "platform/render/drawable.h"

namespace ostrela {

// A particle effect of one or more emitters, in game time. It is measured in its node's units, so scaling the node
// scales the effect. Hiding the node ends it at once, and a hidden effect does not play.
class Particles final : public Drawable {
public:
    void Describe(Fields& fields) override;

    // From the beginning; a loop that is already playing plays on.
    void Play();
    // No more are born, and those alive live out their lives.
    void Stop();
    // So many of the first emitter's particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return _isPlaying; }

    // Factors on the emitters' sizes and speeds, and on the length of their beams.
    void SetStartSize(float size) { _startSize = size; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    void SetLengthScale(float length) { _lengthScale = length; }
    float startSize() const { return _startSize; }

    void Draw(DrawList& list) override;

private:
    struct Stream {
        Emitter emitter;
        std::vector<Particle> particles;
    };
    // A quad by its centre and the vectors from there to the middle of its right and top edges.
    struct Quad {
        Vec3 center;
        Vec3 right;
        Vec3 up;
    };

    void OnActiveChanged() override;
    void OnAfterFrame() override;
    void Bear(Stream& stream, int count);
    Quad Shape(const Emitter& emitter, const Particle& particle, float age, float size, const Node& eye) const;

    std::vector<Stream> _streams;
    bool _loops = false;
    bool _playsWhenShown = false;
    float _startSize = 1;
    float _startSpeed = 1;
    float _lengthScale = 1;

    bool _isPlaying = false;
    double _playTime = 0;
    // How much of the playing time has had its births.
    float _bornUntil = 0;
};

}  // namespace ostrela
