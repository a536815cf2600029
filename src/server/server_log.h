#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace ostrela {

// A debug line that begins with the device's date and time. Any thread may write one.
void LogWithTime(std::string_view line);
// As much of a stranger's text as a line of the log has room for.
std::string_view Excerpt(std::string_view text);
// A message's class as the log spells it: "WebProtocol.ToServer.SaveV3".
std::string FullClassName(const std::type_info& type);

}  // namespace ostrela
