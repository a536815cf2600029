#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace ostrela {

class Tintable;

// Plays clips, one at a time, on its node and the nodes below it. A clip that does not loop ends on its last pose, and
// from then on the nodes are free to be moved by others, as they are after Stop. Hiding the node stops the animator;
// showing it plays the default clip, if there is one. Naming a clip that it does not have is a fault.
class Animator : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    void Describe(Fields& fields) override;

    // Both start at the clip's beginning, or at a position set for it just before. Without such a position, a clip
    // that is playing already just goes on.
    void Play(std::string_view clip);
    void CrossFade(std::string_view clip, float seconds = kDefaultFadeSeconds);
    // The default clip.
    void Play() { Play(_default); }
    // Leaves the nodes as they are.
    void Stop() { _playing.clear(); }

    // A clip keeps its speed until it is set again; 0 holds it still.
    void SetSpeed(std::string_view clip, float speed);
    void SetPosition(std::string_view clip, float seconds);
    // From 0 at the clip's beginning to 1 at its end.
    void SetNormalizedPosition(std::string_view clip, float fraction);
    void Rewind(std::string_view clip) { SetPosition(clip, 0); }

    bool Has(std::string_view clip) const;
    float Length(std::string_view clip) const;
    float Speed(std::string_view clip) const;
    // The clip that was started last, until it ends; otherwise empty.
    std::string_view current() const;
    bool IsPlaying(std::string_view clip) const { return current() == clip; }

private:
    friend class AnimatorRunner;

    // One property of one node, which any number of the clips may drive.
    struct Channel {
        Ref<Node> node;
        Track::Property property;
        Tintable* tintable = nullptr;
        // What a clip fades in from when no other drives the channel.
        Vec4 restingValue{0};
        Vec4 value{0};
        bool isDriven = false;

        Vec4 Read() const;
        void Write() const;
    };
    struct Entry {
        std::shared_ptr<const Clip> clip;
        bool isFromModel = false;
        bool loops = false;
        float speed = 1;
        std::optional<float> requestedPosition;
        // For each track, its channel; negative for a model's track whose node is not below this animator.
        std::vector<int> channels;
    };
    struct Playback {
        size_t entry;
        float position;
        // Its share of the pose, against everything that was started before it.
        float weight;
        float fadeSeconds;
    };

    void OnBound() override;
    void OnActiveChanged() override;
    void DescribeClip(Fields& fields);
    // In place of any other of its name.
    void AddClip(std::shared_ptr<const Clip> clip, bool isFromModel);
    size_t IndexOf(std::string_view clip) const;
    void BindTracks(Entry& entry);
    int ChannelFor(Node& target, Track::Property property);
    void Advance(float seconds);
    void Pose();

    std::string _default;
    bool _ignoresTimeScale = false;
    std::vector<Entry> _entries;
    std::vector<Channel> _channels;
    // The oldest first.
    std::vector<Playback> _playing;
};

// Gives the active animators their turn in the frame.
class AnimatorRunner {
public:
    void Advance() const;

private:
    friend class Animator;

    std::vector<Animator*> _animators;
};

}  // namespace ostrela
