#pragma once

#include <array>
#include <bit>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/ref.h"

namespace ostrela {

// An operation bound to its owner: `{this, &Shop::Close}` or `{this, [this] { Buy(2); }}`. Calling it does nothing when
// it is empty or its owner is gone. Two are equal when they name the same member function of the same owner; a lambda
// equals nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Operation>
    Callback(Owner* owner, Operation operation) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            _member = std::bit_cast<MemberBytes>(operation);
            _call = [owner, operation](Args... args) { (owner->*operation)(args...); };
        } else {
            _call = std::move(operation);
        }
    }

    explicit operator bool() const { return static_cast<bool>(_owner); }
    // Empty once the owner is gone.
    const Object* owner() const { return _owner.get(); }

    void operator()(Args... args) const {
        if (!_owner) return;
        // The operation may overwrite the very callback that is running it.
        const auto call = _call;
        call(args...);
    }

    bool operator==(const Callback& other) const {
        return _owner == other._owner && _member == other._member && _member != MemberBytes{};
    }

private:
    using MemberBytes = std::array<std::byte, sizeof(void (Object::*)())>;

    Ref<Object> _owner;
    MemberBytes _member{};
    std::function<void(Args...)> _call;
};

// Callbacks that are run together, in the order they were added. One added during a run waits for the next.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(_callbacks, [](const Callback<Args...>& old) { return !old; });
        _callbacks.push_back(std::move(callback));
    }
    void Remove(const Callback<Args...>& callback) { std::erase(_callbacks, callback); }

    void operator()(Args... args) const {
        for (const auto callbacks = _callbacks; const auto& callback : callbacks) callback(args...);
    }

private:
    std::vector<Callback<Args...>> _callbacks;
};

// Runs the callback at the start of the next frame. Services answer through this, never inside the call that asked.
void CallNextFrame(Callback<> callback);

}  // namespace ostrela
