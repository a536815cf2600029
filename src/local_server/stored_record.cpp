#include "local_server/stored_record.h"

#include <nlohmann/json.hpp>

#include "local_server/refusal.h"
#include "platform/net/json.h"

namespace ostrela {
namespace {

using nlohmann::json;

json Scalars(const Json& table) {
    json object = json::object();
    for (const Json& member : table.members()) {
        if (!member.isObject()) object[member.name()] = member.text();
    }
    return object;
}

// What goes up as a table comes down as a list of pairs.
json Pairs(const Json& table, const char* keyName, const char* valueName) {
    json list = json::array();
    for (const Json& member : table.members()) list.push_back({{keyName, member.name()}, {valueName, member.text()}});
    return list;
}

}  // namespace

StoredRecord RecordFromUpload(const Json& message) {
    // The first version has no "user" table; its members lie at the top.
    const Json& user = message["api_version"].Int() == 1 ? message : message["user"];
    const int64_t experience = user["exp"].TryLong().value_or(-1);
    if (experience < 0 || !user["level"].TryInt()) throw Refusal::Malformed;

    json record = {{"user", Scalars(user)},
                   {"items", Pairs(message["items"], "id", "level")},
                   {"general", Scalars(message["general"])},
                   {"achievement", Pairs(message["achievement"], "name", "progress")},
                   {"bracelet", json::array()}};
    for (const Json& gem : message["bracelet"].members()) record["bracelet"].push_back(Scalars(gem));
    return {experience, record.dump()};
}

}  // namespace ostrela
