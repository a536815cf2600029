/*
 * Runs started coroutines one step at a time. A sequence and those it awaits share one Progress:
 * Seconds writes the waiting step and its wake time there, and Advance resumes that step when it
 * is due. An exception is parked in thrownByStep until the step returns, and Resume then throws it
 * on to its own caller.
 */
#include "platform/scene/sequence_runner.h"

#include <exception>

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

// Frame times are floats: without this slack, thirty frames of 1/60 s may fall just short of 0.5 s.
constexpr double kWakeSlack = 1e-5;

// What a step threw, on its way from the coroutine to whoever resumed it.
std::exception_ptr thrownByStep;

}  // namespace

void Sequence::promise_type::unhandled_exception() const {
    if (!thrownByStep) thrownByStep = std::current_exception();
}

void Seconds::await_suspend(Sequence::Handle step) const {
    // A wait of 0.5 s begun at 10 s wakes at 10.49999. The frame number is kept too, because a
    // wait of 0 is due at once by time alone.
    const FrameTime& time = Time::Current();
    *step.promise().progress = {step, time.elapsed + static_cast<double>(_seconds) - kWakeSlack, time.frame};
}

bool SequenceRunner::Running::HasEnded() const {
    // Comparing counts, not visibility, also ends a sequence whose owner was hidden and shown
    // again in between.
    return isStopped || sequence._handle.done() || !owner || owner->node().hideCount() != ownerHideCount;
}

void SequenceRunner::Running::Resume() const {
    progress.waitingStep.resume();
    if (thrownByStep) std::rethrow_exception(std::exchange(thrownByStep, nullptr));
}

void SequenceRunner::Start(Component& owner, std::string_view name, Sequence sequence) {
    if (!owner.node().isShown()) return;
    const Sequence::Handle firstStep = sequence._handle;
    _running.push_back({std::move(sequence), &owner, owner.node().hideCount(), std::string(name), {firstStep}});
    // The promise points into the list entry, so entries must never move; a std::list guarantees
    // that.
    firstStep.promise().progress = &_running.back().progress;
    _running.back().Resume();
}

void SequenceRunner::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (Running& running : _running) {
        if (running.owner == &owner && (!name || running.name == *name)) running.isStopped = true;
    }
}

void SequenceRunner::Advance() {
    const FrameTime& time = Time::Current();
    for (const Running& running : _running) {
        // A sequence started during this pass joins the end of the list and is reached by the
        // loop, but its wait frame holds it back until the next.
        const bool isDue = running.progress.waitFrame < time.frame && running.progress.wakeTime <= time.elapsed;
        if (isDue && !running.HasEnded()) running.Resume();
    }
    _running.remove_if([](const Running& running) { return running.HasEnded(); });
}

}  // namespace ostrela
