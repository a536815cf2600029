#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/fault.h"
#include "platform/scene/component.h"

namespace ostrela {

// The components that scene files may name, each under its class's name.
class ComponentRegistry {
public:
    template <class T>
    void Add() {
        _makers[TypeName(typeid(T))] = []() -> Component* { return new T(); };
    }

    // Null for a name that was never added.
    std::unique_ptr<Component> Make(const std::string& name) const {
        const auto found = _makers.find(name);
        return std::unique_ptr<Component>(found == _makers.end() ? nullptr : found->second());
    }

private:
    std::map<std::string, Component* (*)()> _makers;
};

}  // namespace ostrela
