#pragma once

// The player's stored values as the server's record, in both directions.

#include <span>
#include <utility>

#include "core/data/data_ids.h"
#include "server/web/save_messages.h"

namespace ostrela {

// The server's name of every achievement counter, in the order of the record. One counter goes by two names, and one is
// sent but never restored.
std::span<const std::pair<const char*, AchievementID>> AchievementMembers();

WebProtocol::ToServer::SaveV3 CollectSavedGame();

// Stores the whole record or none of it. Whatever is missing from it or out of range keeps its local value.
void RestoreSavedGame(const WebProtocol::ToClient::SaveV3& record);

}  // namespace ostrela
