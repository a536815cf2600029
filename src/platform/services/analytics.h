#pragma once

#include <string_view>

#include <fmt/core.h>

#include "platform/base/log.h"

namespace ostrela {

// Records a usage event with one entry, whose value is a flag, a number or a text. It goes to the debug log and
// nowhere else.
template <class Value>
void SendAnalyticsEvent(std::string_view eventName, std::string_view key, const Value& value) {
    Log::Debug("Analytics {}: {} = {}", eventName, key, value);
}

}  // namespace ostrela
