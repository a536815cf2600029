/*
 * Builds an animator's list of clips from its description and ties their tracks to the node
 * properties they drive. Describe collects the clips, OnBound binds the keyed ones, and CrossFade
 * calls BindTracks for those still unbound. All entries refer by index to one shared list of
 * channels, whose Read and Write move values from and to the nodes.
 */
#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/tintable.h"
#include "platform/base/fault.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// Depth first, so the path may start at any level and the first match in child order wins.
Node* FindAtAnyDepth(const Node& node, std::string_view path) {
    if (Node* found = node.TryChild(path)) return found;
    for (const auto& child : node.children()) {
        if (Node* found = FindAtAnyDepth(*child, path)) return found;
    }
    return nullptr;
}

// The path leads from the model's root, which may be the animator's node, one below it or one above it.
Node* FindModelNode(Node& animatorNode, std::string_view path) {
    if (Node* found = FindAtAnyDepth(animatorNode, path)) return found;
    for (const Node* root = animatorNode.parent(); root; root = root->parent()) {
        Node* found = root->TryChild(path);
        for (const Node* above = found; above; above = above->parent()) {
            // Searching from above can reach nodes outside the animator, so only its own node or
            // one below it counts. For an animator on Body, the path Body/Arm is found from the
            // parent and accepted, but a Head beside Body is not.
            if (above == &animatorNode) return found;
        }
    }
    return nullptr;
}

}  // namespace

void Animator::Describe(Fields& fields) {
    std::shared_ptr<Model> model;
    std::vector<std::shared_ptr<ClipSet>> sets;
    fields.Value("model", model);
    fields.Value("clips", sets);
    fields.Value("default", _default);
    fields.Value("ignoreTimeScale", _ignoresTimeScale);
    if (model) {
        // AddClip replaces a clip of the same name, so the order decides which stays: the sets win
        // over the model, and clips described in place win over both.
        for (const auto& clip : model->clips) AddClip(clip, true);
    }
    for (const auto& set : sets) {
        for (const auto& clip : set->clips) AddClip(clip, false);
    }
    fields.Each("Clip", [this](Fields& clipFields) { DescribeClip(clipFields); });
}

void Animator::DescribeClip(Fields& fields) {
    auto clip = std::make_shared<Clip>();
    clip->Describe(fields);
    // An element without tracks that names a known clip only adjusts how this animator plays it.
    // Loop and speed lie in the entry because the clip itself is shared and const.
    if (!clip->tracks.empty() || !Has(clip->name)) return AddClip(std::move(clip), false);
    Entry& entry = _entries[IndexOf(clip->name)];
    fields.Value("loop", entry.loops);
    fields.Value("speed", entry.speed);
}

void Animator::AddClip(std::shared_ptr<const Clip> clip, bool isFromModel) {
    // Playbacks refer to entries by index and an erase shifts those, so clips must be added before
    // any plays.
    std::erase_if(_entries, [&clip](const Entry& entry) { return entry.clip->name == clip->name; });
    _entries.push_back({clip, isFromModel, clip->loops, clip->speed});
}

// A model's clips are many and large, so each is bound when it is first played. Keyed ones may hold mistakes.
void Animator::OnBound() {
    // Called for its fault alone, so that a wrong default shows at binding and not at its first
    // play.
    if (!_default.empty()) IndexOf(_default);
    for (Entry& entry : _entries) {
        if (!entry.isFromModel) BindTracks(entry);
    }
}

void Animator::BindTracks(Entry& entry) {
    if (!entry.channels.empty()) return;
    for (const Track& track : entry.clip->tracks) {
        Node* target = entry.isFromModel ? FindModelNode(node(), track.path) : FollowPaths(&node(), track.path).at(0);
        // A model node that is not found still gets its -1, since Pose pairs tracks and channels
        // by index.
        entry.channels.push_back(target ? ChannelFor(*target, track.property) : -1);
    }
}

// Clips that drive the same property of the same node share a channel, which lets one fade into
// another. The result is an index because a pointer would not survive the growth of _channels.
int Animator::ChannelFor(Node& target, Track::Property property) {
    const auto found = std::ranges::find_if(
        _channels, [&](const Channel& channel) { return channel.node == &target && channel.property == property; });
    if (found != _channels.end()) return static_cast<int>(found - _channels.begin());
    const bool isColor = property == Track::Property::Color || property == Track::Property::Alpha;
    _channels.push_back({&target, property, isColor ? &target.Get<Tintable>() : nullptr});
    return static_cast<int>(_channels.size()) - 1;
}

Vec4 Animator::Channel::Read() const {
    switch (property) {
        case Track::Property::Position: return {node->localPosition(), 0};
        case Track::Property::Scale: return {node->localScale(), 0};
        case Track::Property::Alpha: return Vec4(tintable->color().a);
        case Track::Property::Color: {
            const Color color = tintable->color();
            return {color.r, color.g, color.b, color.a};
        }
        case Track::Property::Rotation: break;
    }
    const Quat rotation = node->localRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Animator::Channel::Write() const {
    switch (property) {
        case Track::Property::Position: return node->SetLocalPosition(value);
        // The value holds the quaternion as x, y, z, w, as Read packs it, but the constructor
        // takes w first.
        case Track::Property::Rotation: return node->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Track::Property::Scale: return node->SetLocalScale(value);
        case Track::Property::Color: return tintable->SetColor({value.r, value.g, value.b, value.a});
        // Read puts alpha in all four parts, so x will do. The rest of the colour is taken as it
        // is now, not as it was when the clip began.
        case Track::Property::Alpha: return tintable->SetColor(tintable->color().WithAlpha(value.x));
    }
}

}  // namespace ostrela
