#include "server/web/save_messages.h"

namespace ostrela::WebProtocol {
namespace {

std::map<std::string, int> ReadPairs(const Json& list, std::string_view keyName, std::string_view valueName) {
    std::map<std::string, int> pairs;
    for (const Json& pair : list.elements()) {
        if (const std::optional<int> value = pair[valueName].TryInt()) pairs[pair[keyName].text()] = *value;
    }
    return pairs;
}

}  // namespace

void ToClient::Save::ProcessResponse(const Json& data) {
    armor_link = data["xml"]["armor"].text();
    weapon_link = data["xml"]["weapon"].text();

    const Json& user = data["user"];
    if (!user.isPresent()) return;
    level = user["level"].Int();
    exp = user["exp"].TryLong();
    gold = user["gold"].TryLong();
    way_point = user["way_point"].TryInt();
    health_point = user["health_point"].TryInt();
    attack_point = user["attack_point"].TryInt();
    fatality_point = user["fatality_point"].TryInt();
    helmet = user["helmet"].text();
    armor = user["armor"].text();
    boots = user["boots"].text();
    weapon = user["weapon"].text();
    items = ReadPairs(data["items"], "id", "level");
}

void ToClient::SaveV2::ProcessResponse(const Json& data) {
    Save::ProcessResponse(data);
    for (const Json& link : data["xml"].members()) {
        if (link.name() != "armor" && link.name() != "weapon") language_xml_link[link.name()] = link.text();
    }
    season_idx = data["timeattack_season"].Long();

    const Json& user = data["user"];
    if (!user.isPresent()) return;
    next_way_point = user["next_way_point"].TryInt();
    get_way_point = user["get_way_point"].TryInt();
    general = data["general"];
    acheievment = ReadPairs(data["achievement"], "name", "progress");
}

void ToClient::SaveV3::ProcessResponse(const Json& data) {
    SaveV2::ProcessResponse(data);
    const Json& user = data["user"];
    if (!user.isPresent()) return;
    time_ticket = user["time_ticket"].TryInt();
    for (const Json& gem : data["bracelet"].elements()) {
        if (const std::optional<int> count = gem["count"].TryInt()) bracelet[gem["bracelet_idx"].Int()] = *count;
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
    if (!checksum || !user || !items || !general || !achievement) return std::nullopt;
    return Table{{"checksum", *checksum},
                 {"user", *user},
                 {"items", *items},
                 {"general", *general},
                 {"achievement", *achievement}};
}

std::optional<Table> ToServer::SaveV3::GetRequestData() const {
    std::optional<Table> table = Joined();
    if (table) (*table)["bracelet"] = bracelet;
    return table;
}

}  // namespace ostrela::WebProtocol
