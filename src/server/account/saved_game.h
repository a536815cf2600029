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

// Play stores no waypoint that a restore refuses, so stored three that play could not have stored came from elsewhere.
// They are held to their level as a refused record's are, and the step-stone target ahead of them, so that a run meets
// the next waypoint and pays only its own step-stone chests. The game does this when it starts, before any record.
void HoldStoredWaypoint();

// Stores the whole record or none of it. Whatever is missing from it or out of range keeps its local value.
void RestoreSavedGame(const WebProtocol::ToClient::SaveV3& record);

}  // namespace ostrela
