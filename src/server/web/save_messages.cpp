/*
 * Turns the server's saved-game record into typed fields, and the game's own save into request
 * tables. Each later reader first runs the reader of the version before it and then adds its own
 * members, so an answer of the third version also holds everything from the first two. Optional
 * numbers and the values of the lists pass through Readable, which separates a missing value from
 * one that is there but unusable. On the way out the first version builds its table from plain
 * fields, while the third starts from Joined and adds to it.
 */
#include "server/web/save_messages.h"

#include <fmt/core.h>

#include "server/server_log.h"

namespace ostrela::WebProtocol {
namespace {

// Both a missing member and an unreadable one come back empty; only the unreadable one leaves a
// line in the log.
std::optional<int> IntMember(const Json& parent, std::string_view name) {
    return Readable(name, parent[name], parent[name].TryInt());
}

std::optional<int64_t> LongMember(const Json& parent, std::string_view name) {
    return Readable(name, parent[name], parent[name].TryLong());
}

// A key that comes twice keeps its last readable value: "H7" with 3 and then "H7" with 5 leaves 5.
// If the second value is unreadable, the 3 stays.
std::map<std::string, int> ReadPairs(const Json& list, std::string_view keyName, std::string_view valueName) {
    std::map<std::string, int> pairs;
    for (const Json& pair : list.elements()) {
        const std::string& key = pair[keyName].text();
        if (const auto value = Readable(key, pair[valueName], pair[valueName].TryInt())) pairs[key] = *value;
    }
    return pairs;
}

}  // namespace

void LogRefusedMember(std::string_view name, std::string_view value) {
    LogWithTime(fmt::format("[[RestoreSavedGame]] {} refused : {}", Excerpt(name), Excerpt(value)));
}

void ToClient::Save::ProcessResponse(const Json& data) {
    armor_link = data["xml"]["armor"].text();
    weapon_link = data["xml"]["weapon"].text();

    const Json& user = data["user"];
    // The links are read before this check, so they are kept even when the answer holds no record.
    if (!user.isPresent()) return;
    level = user["level"].Int();
    exp = LongMember(user, "exp");
    gold = LongMember(user, "gold");
    way_point = IntMember(user, "way_point");
    health_point = IntMember(user, "health_point");
    attack_point = IntMember(user, "attack_point");
    fatality_point = IntMember(user, "fatality_point");
    helmet = user["helmet"].text();
    armor = user["armor"].text();
    boots = user["boots"].text();
    weapon = user["weapon"].text();
    items = ReadPairs(data["items"], "id", "level");
}

void ToClient::SaveV2::ProcessResponse(const Json& data) {
    Save::ProcessResponse(data);
    for (const Json& link : data["xml"].members()) {
        // Save has already taken these two into fields of their own, so the map holds just the
        // remaining links, by member name.
        if (link.name() != "armor" && link.name() != "weapon") language_xml_link[link.name()] = link.text();
    }
    season_idx = data["timeattack_season"].Long();

    const Json& user = data["user"];
    // The return inside Save::ProcessResponse ends only that call, so the check has to be repeated
    // here.
    if (!user.isPresent()) return;
    next_way_point = IntMember(user, "next_way_point");
    get_way_point = IntMember(user, "get_way_point");
    general = data["general"];
    acheievment = ReadPairs(data["achievement"], "name", "progress");
}

void ToClient::SaveV3::ProcessResponse(const Json& data) {
    SaveV2::ProcessResponse(data);
    const Json& user = data["user"];
    if (!user.isPresent()) return;
    time_ticket = IntMember(user, "time_ticket");
    for (const Json& gem : data["bracelet"].elements()) {
        const int index = gem["bracelet_idx"].Int();
        // This name serves the log alone: a refused count of gem 2 shows up as "bracelet 2".
        const std::string name = fmt::format("bracelet {}", index);
        if (const auto count = Readable(name, gem["count"], gem["count"].TryInt())) bracelet[index] = *count;
    }
}

std::optional<Table> ToServer::Save::GetRequestData() const {
    return Table{{"armor_checksum", armor_checksum},
                 {"weapon_checksum", weapon_checksum},
                 {"level", level},
                 {"exp", exp},
                 {"gold", gold},
                 {"way_point", way_point},
                 {"health_point", health_point},
                 {"attack_point", attack_point},
                 {"fatality_point", fatality_point},
                 {"helmet", helmet},
                 {"armor", armor},
                 {"boots", boots},
                 {"weapon", weapon},
                 {"items", items}};
}

std::optional<Table> ToServer::SaveTables::Joined() const {
    // A table that is present but empty passes, and that is the default of all five; only one that
    // was reset holds the save back.
    if (!checksum || !user || !items || !general || !achievement) return std::nullopt;
    return Table{{"checksum", *checksum},
                 {"user", *user},
                 {"items", *items},
                 {"general", *general},
                 {"achievement", *achievement}};
}

std::optional<Table> ToServer::SaveV3::GetRequestData() const {
    std::optional<Table> table = Joined();
    // The bracelet is not optional, so it is sent even when empty and can never stop a save.
    if (table) (*table)["bracelet"] = bracelet;
    return table;
}

}  // namespace ostrela::WebProtocol
