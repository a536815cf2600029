/*
 * Reads the ranking and the season's reward from the answers of the time trial, and puts the
 * fields of its requests into tables.
 */
#include "server/web/time_trial_messages.h"

#include "platform/net/json.h"

namespace ostrela::WebProtocol {

void ToClient::GetTimeattackRank::ProcessResponse(const Json& data) {
    myRank = data["my_rank"].Int();
    for (const Json& row : data["ranks"].elements()) {
        ranks.push_back({row["rank"].Int(), row["nickname"].text(), row["score"].Float()});
    }
    rankSize = data["rank_size"].Long();
}

void ToClient::GetMail::ProcessResponse(const Json& data) {
    for (const Json& mail : data["mails"].elements()) {
        // Mails of other types are passed over, and timeattack stays empty when none matches. Each
        // match replaces the one before it.
        if (mail["post_type"].Int() != TimeattackReward::post_type) continue;
        timeattack = TimeattackReward{mail["post_idx"].Long(), mail["tier"].Int(), mail["season"].Long()};
    }
}

std::optional<Table> ToServer::AddTimeattackRank::GetRequestData() const {
    // The score is a float, so it becomes a text of seven significant digits: 1234.5678 goes out
    // as "1234.568".
    return Table{{"score", score}};
}

std::optional<Table> ToServer::AddTimeattackRankV2::GetRequestData() const {
    return Table{
        {"score", score}, {"duration", duration}, {"normal", normal}, {"critical", critical}, {"haymaker", haymaker}};
}

std::optional<Table> ToServer::GetTimeattackRank::GetRequestData() const {
    return Table{{"begin", begin}, {"length", length}};
}

std::optional<Table> ToServer::AcceptMail::GetRequestData() const {
    return Table{{"post_type", post_type}, {"post_idx", post_idx}};
}

}  // namespace ostrela::WebProtocol
