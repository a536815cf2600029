/*
 * Keeps the unopened chests as one text of names joined by commas, such as FreeSmall,Large, under
 * a single key. Each change reads the whole list, edits it in memory and writes it back, so the
 * order of the chests survives and duplicates stay separate entries.
 */
#include "core/equipment/unopened_chests.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/data_ids.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

// The others are written by their kind's name.
constexpr std::string_view kFreeSmallName = "FreeSmall";

// Only a Small chest can be free.
UnopenedChest Plain(UnopenedChest chest) {
    // Keeping and forgetting both pass through here, so a Large chest marked as free is stored as
    // a plain Large and is still found when it is to be removed.
    return {chest.type, chest.isFree && chest.type == ChestType::Small};
}

std::string_view NameOf(UnopenedChest chest) {
    return Plain(chest).isFree ? kFreeSmallName : EnumName(chest.type);
}

std::optional<UnopenedChest> ChestNamed(std::string_view name) {
    if (name == kFreeSmallName) return UnopenedChest{ChestType::Small, true};
    const auto found = std::ranges::find(kEnumNames<ChestType>, name);
    if (found == kEnumNames<ChestType>.end()) return std::nullopt;
    return UnopenedChest{*EnumFromIndex<ChestType>(static_cast<int>(found - kEnumNames<ChestType>.begin()))};
}

void Write(const std::vector<UnopenedChest>& chests) {
    std::string text;
    for (const UnopenedChest chest : chests) {
        if (!text.empty()) text += ',';
        text += NameOf(chest);
    }
    Store().SetText(StoredKey::kUnopenedChests, text);
}

}  // namespace

std::vector<UnopenedChest> ReadUnopenedChests() {
    const std::string text = Store().GetText(StoredKey::kUnopenedChests);
    std::vector<UnopenedChest> chests;
    for (const std::string_view name : Split(text, ',')) {
        const std::optional<UnopenedChest> chest = ChestNamed(name);
        // An unknown name costs only its own entry, and the rest of the list is still read. The
        // next change writes the list back without it.
        if (!chest) {
            Log::Warning("An unopened chest of no known kind, \"{}\", is left out", name);
            continue;
        }
        chests.push_back(*chest);
    }
    return chests;
}

void KeepUnopenedChest(UnopenedChest chest) {
    std::vector<UnopenedChest> chests = ReadUnopenedChests();
    chests.push_back(Plain(chest));
    Write(chests);
}

void KeepUnopenedChests(std::span<const ChestType> chests) {
    // With nothing to add, the store is left untouched.
    if (chests.empty()) return;
    std::vector<UnopenedChest> kept = ReadUnopenedChests();
    for (const ChestType type : chests) kept.push_back({type});
    Write(kept);
}

void ForgetUnopenedChest(UnopenedChest chest) {
    std::vector<UnopenedChest> chests = ReadUnopenedChests();
    const auto found = std::ranges::find(chests, Plain(chest));
    if (found == chests.end()) return;
    // Only the first match goes: of two Small chests, one stays.
    chests.erase(found);
    Write(chests);
}

}  // namespace ostrela
