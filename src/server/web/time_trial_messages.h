#pragma once

// The messages of the weekly time trial: its scores, its ranking and the mail that carries a season's reward.

#include <vector>

#include "server/web/message.h"

namespace ostrela::WebProtocol::ToClient {

struct AwakeTimeattack : Response {};
struct AddTimeattackRank : Response {};
struct AcceptMail : Response {};

struct GetTimeattackRank : Response {
    // One row of the ranking; the score is a distance in metres.
    struct Rank {
        int rank = 0;
        std::string nickname;
        float score = 0;
    };

    void ProcessResponse(const Json& data) override;

    // 0 for a player without a score this season.
    int myRank = 0;
    std::vector<Rank> ranks;
    // How many players are ranked in all.
    int64_t rankSize = 0;
};

struct GetMail : Response {
    struct TimeattackReward {
        static constexpr int post_type = 1;
        int64_t post_idx = 0;
        int tier = 0;
        int64_t season_idx = 0;
    };

    void ProcessResponse(const Json& data) override;

    // The last season reward among the mails.
    std::optional<TimeattackReward> timeattack;
};

}  // namespace ostrela::WebProtocol::ToClient

namespace ostrela::WebProtocol::ToServer {

struct AwakeTimeattack : RequestFor<ToClient::AwakeTimeattack> {};
struct GetMail : RequestFor<ToClient::GetMail> {};

struct AddTimeattackRank : RequestFor<ToClient::AddTimeattackRank> {
    std::optional<Table> GetRequestData() const override;

    float score = 0;
};

struct AddTimeattackRankV2 : RequestFor<ToClient::AddTimeattackRank, 2> {
    std::optional<Table> GetRequestData() const override;

    float score = 0;
    float duration = 0;
    // The attacks of the run by kind; a critical one is a Fatality.
    int normal = 0;
    int critical = 0;
    int haymaker = 0;
};

struct GetTimeattackRank : RequestFor<ToClient::GetTimeattackRank> {
    std::optional<Table> GetRequestData() const override;

    int begin = 0;
    int length = 50;
};

struct AcceptMail : RequestFor<ToClient::AcceptMail> {
    std::optional<Table> GetRequestData() const override;

    int post_type = 0;
    int64_t post_idx = 0;
};

}  // namespace ostrela::WebProtocol::ToServer
