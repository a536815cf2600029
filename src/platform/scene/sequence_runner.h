#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

namespace ostrela {

class Component;

// Runs the started sequences, oldest first. Ending one only marks it and its frame is freed after the pass, which is
// why a step that hides its owner or stops itself can run on to its next wait.
class SequenceRunner {
public:
    void Start(Component& owner, std::string_view name, Sequence sequence);
    // Without a name, all of the owner's sequences.
    void Stop(const Component& owner, std::optional<std::string_view> name);
    void Advance();

private:
    struct Running {
        Sequence sequence;
        Ref<Component> owner;
        uint32_t ownerHideCount;
        std::string name;
        Sequence::Progress progress;
        bool isStopped = false;

        bool HasEnded() const;
        void Resume() const;
    };

    std::list<Running> _running;
};

}  // namespace ostrela
