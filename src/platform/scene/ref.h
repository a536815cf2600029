#pragma once

#include <concepts>
#include <memory>

namespace ostrela {

// Whatever a Ref can point at: nodes and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_isAlive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyRef();

// A pointer that reads empty once its object is gone. Whatever outlives a frame holds one of these; within a frame a
// plain pointer or reference is safe, because destruction waits for the frame's end. Following an empty Ref is a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _isAlive(object ? static_cast<const Object*>(object)->_isAlive : nullptr) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return _isAlive && *_isAlive ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!get()) FailOnEmptyRef();
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

}  // namespace ostrela
