/*
 * Plays an effect by keeping a list of living particles for each emitter. Play starts the clock,
 * and after each frame the expired particles are dropped and the births since the frame before are
 * added. Draw then derives each quad from the particle's age and changes no state. Steady emitters
 * stand outside this cycle: Play bears their one particle, which neither expires nor counts as a
 * birth, and Stop removes it.
 */
#include "platform/animation/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// Lies before a delay of 0, so a burst due at once still counts as unborn. Starting from 0 would
// make BirthsBetween subtract that burst from itself.
constexpr float kBeforeFirstBirth = -1;

double Now() {
    return Time::Current().elapsed;
}

}  // namespace

void Particles::Describe(Fields& fields) {
    fields.Value("loops", _loops);
    fields.Value("playsWhenShown", _playsWhenShown);
    fields.Value("startSize", _startSize);
    fields.Value("startSpeed", _startSpeed);
    fields.Each("Emitter", [this](Fields& emitter) { _streams.emplace_back().emitter.Describe(emitter); });
}

// Runs on showing and hiding alike. Clearing _isPlaying first lets a loop start afresh, and Play
// itself returns when the node is inactive.
void Particles::OnActiveChanged() {
    _isPlaying = false;
    for (Stream& stream : _streams) stream.particles.clear();
    if (_playsWhenShown) Play();
}

void Particles::Play() {
    if (!isActive() || (_isPlaying && _loops)) return;
    // Clears the steady particles of a run still in progress, which would otherwise be doubled
    // below. Other living particles stay.
    Stop();
    _isPlaying = true;
    _playTime = Now();
    _bornUntil = kBeforeFirstBirth;
    for (Stream& stream : _streams) {
        if (stream.emitter.isSteady) Bear(stream, 1);
    }
}

void Particles::Stop() {
    _isPlaying = false;
    for (Stream& stream : _streams) {
        if (stream.emitter.isSteady) stream.particles.clear();
    }
}

void Particles::Emit(int count) {
    if (isActive() && !_streams.empty()) Bear(_streams.front(), count);
}

void Particles::Bear(Stream& stream, int count) {
    for (; count > 0; --count) {
        Particle particle = stream.emitter.Bear(Engine::Get().pictureRandom(), Now());
        // The speed factor is fixed at birth, whereas Draw applies the size factor, so
        // SetStartSize also changes particles already alive.
        particle.velocity *= _startSpeed;
        if (stream.emitter.staysInWorld) particle.origin = TransformPoint(node().worldMatrix(), particle.origin);
        stream.particles.push_back(particle);
    }
}

void Particles::OnAfterFrame() {
    const double now = Now();
    const auto played = static_cast<float>(now - _playTime);
    bool hasBirthsLeft = _loops;
    for (Stream& stream : _streams) {
        const Emitter& emitter = stream.emitter;
        if (emitter.isSteady) continue;
        // Done even when not playing, so that particles left by Stop or born by Emit still expire.
        std::erase_if(stream.particles, [now](const Particle& particle) {
            return static_cast<float>(now - particle.birthTime) >= particle.life;
        });
        if (_isPlaying) Bear(stream, emitter.BirthsBetween(_bornUntil, played, _loops));
        // With a delay of 1 and a duration of 2, births go on until 3 seconds; with a rate of 0
        // only the burst at 1 is awaited. The last births are made above before Stop is called.
        hasBirthsLeft |= played < emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
    }
    // Shared by all streams, so it may move on only after the loop.
    _bornUntil = played;
    if (_isPlaying && !hasBirthsLeft) Stop();
}

Particles::Quad Particles::Shape(const Emitter& emitter, const Particle& particle, float age, float size,
                                 const Node& eye) const {
    const Mat4& toWorld = node().worldMatrix();
    const Vec3 origin = emitter.staysInWorld ? particle.origin : TransformPoint(toWorld, particle.origin);
    // The 0 as fourth component leaves out the node's translation, which the origin already
    // contains. Travel follows the node's present turn and scale even for particles that stay in
    // the world.
    const Vec3 center = origin + Vec3(toWorld * Vec4(emitter.TravelOf(particle, age), 0));
    const float half = size * glm::length(Vec3(toWorld[0])) / 2;
    const auto across = [&](Vec3 along) { return Normalized(glm::cross(along, eye.forward())) * half; };

    switch (emitter.facing) {
        case Emitter::Facing::Upright: return {center, eye.right() * half, node().up() * (half * emitter.stretch)};
        case Emitter::Facing::Motion: {
            const Vec3 along = Normalized(node().rotation() * emitter.VelocityOf(particle, age));
            return {center, across(along), along * (half * emitter.stretch)};
        }
        case Emitter::Facing::Beam: {
            // The beam starts at the particle, so its centre lies half a length ahead: a length of
            // 10 puts it at 5. Right runs along the beam, and size sets only its width.
            const Vec3 halfLength = node().forward() * (_lengthScale * emitter.stretch / 2);
            return {center + halfLength, halfLength, across(node().forward())};
        }
        default: break;
    }
    const Quat plane = emitter.facing == Emitter::Facing::Flat ? node().rotation() * Euler({90, 0, 0}) : eye.rotation();
    // Only the camera and flat facings roll; an angle of 30 with a spin of 90 stands at 210 after
    // 2 seconds.
    const Quat turned = plane * AxisAngle(kForward, particle.angle + particle.spin * age);
    return {center, turned * kRight * half, turned * kUp * (half * emitter.stretch)};
}

void Particles::Draw(DrawList& list) {
    for (const auto& [emitter, particles] : _streams) {
        const Paint paint{.texture = emitter.texture.get(), .blend = emitter.blend, .isDepthTested = !emitter.isOnTop};
        for (const Particle& particle : particles) {
            const auto age = static_cast<float>(Now() - particle.birthTime);
            // A steady particle outlives its life, so its colours and growth repeat: age 5 with
            // life 2 gives 2.5, hence 0.5. Shape gets the unwrapped age, so spin runs on without a
            // jump.
            const float share = emitter.isSteady ? std::fmod(age / particle.life, 1.0f) : age / particle.life;
            const float size = particle.size * _startSize * emitter.SizeAt(share);
            const auto [center, right, up] = Shape(emitter, particle, age, size, list.camera().node());
            // The two lengths together are never less than the distance to a corner, so this
            // radius encloses the whole quad.
            if (!list.Sees(center, glm::length(right) + glm::length(up))) continue;

            const Color color = particle.tint * emitter.ColorAt(share);
            list.AddQuad(paint, {{{center - right + up, {0, 0}, color},
                                  {center + right + up, {1, 0}, color},
                                  {center + right - up, {1, 1}, color},
                                  {center - right - up, {0, 1}, color}}});
        }
    }
}

}  // namespace ostrela
