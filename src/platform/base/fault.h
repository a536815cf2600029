#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

namespace ostrela {

// Something the game cannot play on from: damaged content, a machine without graphics, a mistake in the code. The
// message is for a person and says what to change. It travels up to main, which prints it and stops.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

std::string QualifiedTypeName(const std::type_info& type);
// A class's name without its namespaces, as scene files and messages spell it.
std::string TypeName(const std::type_info& type);

}  // namespace ostrela
