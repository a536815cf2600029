#pragma once

#include <cstdint>
#include <string>

namespace ostrela {

class Json;

// A saved game as the embedded server keeps it: as the JSON that a save's answer would carry.
struct StoredRecord {
    int64_t experience = 0;
    std::string text;
};

// From a save message of any version. It throws Refusal::Malformed when that names no level and experience.
StoredRecord RecordFromUpload(const Json& message);

}  // namespace ostrela
