#include "server/server_log.h"

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace ostrela {

void LogWithTime(std::string_view line) {
    Log::Debug("[{}] {}", FormatDateTime(Clock(std::nullopt).Now()), line);
}

std::string_view Excerpt(std::string_view text) {
    constexpr size_t kLongestExcerpt = 16 << 10;
    return text.substr(0, kLongestExcerpt);
}

std::string FullClassName(const std::type_info& type) {
    return ReplaceAll(ReplaceAll(QualifiedTypeName(type), "ostrela::", ""), "::", ".");
}

}  // namespace ostrela
