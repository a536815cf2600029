#pragma once

// The player's stored values as the server's record, in both directions.

#include "server/web/save_messages.h"

namespace ostrela {

WebProtocol::ToServer::SaveV3 CollectSavedGame();

// Stores the whole record or none of it. Whatever is missing from it or out of range keeps its local value.
void RestoreSavedGame(const WebProtocol::ToClient::SaveV3& record);

}  // namespace ostrela
