#pragma once

// The saved game on its way to the server and back. Each version carries more than the one before; the game sends the
// third.

#include "platform/net/json.h"
#include "server/web/message.h"

namespace ostrela::WebProtocol {

// A member of the server's record that the game does not store, named in the debug log with what it held.
void LogRefusedMember(std::string_view name, std::string_view value);

// The number, when the value is one of its type; a value that is there and is not is refused.
template <class Number>
std::optional<Number> Readable(std::string_view name, const Json& value, std::optional<Number> number) {
    if (value.isPresent() && !number) LogRefusedMember(name, value.text());
    return number;
}

}  // namespace ostrela::WebProtocol

namespace ostrela::WebProtocol::ToClient {

// The server's record. What the server left out, or sent as something other than a number, is empty here or absent
// from its table, so that it cannot be taken for a 0.
struct Save : Response {
    void ProcessResponse(const Json& data) override;

    std::string armor_link;
    std::string weapon_link;

    // 0 when the answer holds no record.
    int level = 0;
    std::optional<int64_t> exp;
    std::optional<int64_t> gold;
    std::optional<int> way_point;
    std::optional<int> health_point;
    std::optional<int> attack_point;
    std::optional<int> fatality_point;
    // What is worn, and the level of everything, by ids such as "H7".
    std::string helmet;
    std::string armor;
    std::string boots;
    std::string weapon;
    std::map<std::string, int> items;
};

struct SaveV2 : Save {
    void ProcessResponse(const Json& data) override;

    int64_t season_idx = 0;
    std::map<std::string, std::string> language_xml_link;
    std::optional<int> next_way_point;
    std::optional<int> get_way_point;
    // Counts and timer instants, as they came.
    Json general;
    std::map<std::string, int> acheievment;
};

struct SaveV3 : SaveV2 {
    void ProcessResponse(const Json& data) override;

    std::optional<int> time_ticket;
    // The count of each kind of gem, numbered from 1.
    std::map<int, int> bracelet;
};

}  // namespace ostrela::WebProtocol::ToClient

namespace ostrela::WebProtocol::ToServer {

struct Save : RequestFor<ToClient::Save> {
    std::optional<Table> GetRequestData() const override;

    std::string armor_checksum;
    std::string weapon_checksum;
    int level = 1;
    int64_t exp = 0;
    int64_t gold = 0;
    int way_point = 0;
    int health_point = 0;
    int attack_point = 0;
    int fatality_point = 0;
    std::string helmet;
    std::string armor;
    std::string boots;
    std::string weapon;
    Table items;
};

// The tables of the later versions. A save that lacks one of them is not sent.
struct SaveTables {
    std::optional<Table> Joined() const;

    std::optional<Table> checksum = Table();
    std::optional<Table> user = Table();
    std::optional<Table> items = Table();
    std::optional<Table> general = Table();
    std::optional<Table> achievement = Table();
};

struct SaveV2 : RequestFor<ToClient::SaveV2, 2>, SaveTables {
    std::optional<Table> GetRequestData() const override { return Joined(); }
};

struct SaveV3 : RequestFor<ToClient::SaveV3, 3>, SaveTables {
    std::optional<Table> GetRequestData() const override;

    Table bracelet;
};

}  // namespace ostrela::WebProtocol::ToServer
