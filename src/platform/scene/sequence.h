#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace ostrela {

// Timed behaviour written from top to bottom, as a coroutine:
//
//     Sequence Banner::Show(int count) {
//         _countText->SetText(fmt::format("x {}", count));
//         co_await Seconds(1.5f);
//         node().SetShown(false);
//     }
//
// Calling such a function runs nothing: hand the result to Component::Start, or co_await it from another sequence.
// Parameters and locals live across waits, so take them by value and hold objects by Ref, and never make a sequence
// from a lambda that captures.
class [[nodiscard]] Sequence {
public:
    // Where a started sequence is waiting and until when; shared with the sequences it awaits.
    struct Progress {
        std::coroutine_handle<> waitingStep;
        double wakeTime = 0;
        uint64_t waitFrame = 0;
    };

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Sequence() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        _handle.promise().progress = caller.promise().progress;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {}

private:
    friend class SequenceRunner;
    explicit Sequence(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Waits for game time to pass. No wait ends in the frame in which it began.
class [[nodiscard]] Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Sequence::Handle step) const;

private:
    float _seconds;
};

// Waits for the next frame, also while game time stands still.
inline Seconds NextFrame() {
    return Seconds(0);
}

}  // namespace ostrela
