/*
 * Reads keyed clips from XML and works out a track's value at a given time. Reading runs from
 * ClipSet::Read through Clip::Describe and ReadTrack down to the single keys. Playback relies on
 * the checks made there: Interpolate searches the keys without testing for an empty or unsorted
 * list.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/xml.h"

namespace ostrela {
namespace {

Vec4 ReadKeyValue(Fields& fields, Track::Property property) {
    if (property == Track::Property::Color) {
        Color color;
        fields.Required("value", color);
        return {color.r, color.g, color.b, color.a};
    }
    Vec3 numbers = kZero;
    fields.Required("value", numbers);
    return {numbers, 0};
}

Track ReadTrack(Fields& fields) {
    Track track{.path = "."};
    Ease ease = Ease::Linear;
    fields.Value("path", track.path);
    fields.Required("property", track.property);
    fields.Value("ease", ease);
    track.hasEulerKeys = track.property == Track::Property::Rotation;
    // The property and the track's ease must be read before the keys: the first decides how a
    // key's value is parsed, the second is the default for each key.
    fields.Each("Key", [&](Fields& keyFields) {
        Track::Key key{.value = ReadKeyValue(keyFields, track.property), .ease = ease};
        keyFields.Required("time", key.time);
        keyFields.Value("ease", key.ease);
        if (!track.keys.empty() && key.time < track.keys.back().time) keyFields.Fail("expected keys by rising time");
        track.keys.push_back(key);
    });
    if (track.keys.empty()) fields.Fail("expected a <Key>");
    return track;
}

Vec4 Interpolate(const Track& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
    if (next == track.keys.begin()) return next->value;
    const Track::Key& last = *(next - 1);
    if (next == track.keys.end()) return last.value;
    // The search makes next strictly later than last, so the span is above zero even where two
    // keys share a time. At that shared time the second key's value holds.
    const float factor = Eased(next->ease, (time - last.time) / (next->time - last.time));
    // Angles mix number by number, so keys at 0 and 270 degrees pass 135 halfway, where
    // quaternions would take the shorter way through -45.
    return Mix(track.hasEulerKeys ? Track::Property::Position : track.property, last.value, next->value, factor);
}

}  // namespace

// The factor is not clamped, since some easings overshoot.
Vec4 Mix(Track::Property property, Vec4 from, Vec4 to, float factor) {
    if (property != Track::Property::Rotation) return from + (to - from) * factor;
    // A quaternion and its negative are the same rotation, so negating one end when the dot
    // product is below 0 picks the shorter way. Mixing shortens the result, hence the normalizing.
    return glm::normalize(from + ((glm::dot(from, to) < 0 ? -to : to) - from) * factor);
}

Vec4 Track::ValueAt(float time) const {
    const Vec4 value = Interpolate(*this, time);
    if (!hasEulerKeys) return value;
    const Quat rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Clip::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Value("loop", loops);
    fields.Value("speed", speed);
    fields.Each("Track", [this](Fields& trackFields) {
        tracks.push_back(ReadTrack(trackFields));
        length = std::max(length, tracks.back().keys.back().time);
    });
    // Read after the tracks, so that a written length replaces the time of the latest key.
    fields.Value("length", length);
}

std::shared_ptr<ClipSet> ClipSet::Read(const std::string& path) {
    auto set = std::make_shared<ClipSet>();
    Fields::Read(ReadXml(path, "Clips"), [&set](Fields& fields) {
        fields.Each("Clip", [&set](Fields& clipFields) {
            auto clip = std::make_shared<Clip>();
            clip->Describe(clipFields);
            set->clips.push_back(std::move(clip));
        });
    });
    return set;
}

}  // namespace ostrela
