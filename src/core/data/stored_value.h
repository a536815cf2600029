#pragma once

// How GameDataManager spells its keys, and how it keeps flags, indices and enums as integers.

#include <string>
#include <string_view>

#include "core/data/data_ids.h"
#include "platform/base/enum_names.h"
#include "platform/storage/settings_store.h"

namespace ostrela::stored_value {

inline std::string_view Key(GameDataID id) {
    return EnumName(id);
}

inline std::string Key(GameDataID id, int index) {
    return std::string(Key(id)) + std::to_string(index);
}

inline bool GetFlag(std::string_view key, bool fallback = false) {
    return Store().GetInt(key, fallback ? 1 : 0) == 1;
}

inline void SetFlag(std::string_view key, bool isSet) {
    Store().SetInt(key, isSet ? 1 : 0);
}

// An index into a table of `count` entries; one that lies outside it reads as the fallback.
inline int GetIndex(std::string_view key, int count, int fallback = 0) {
    const int index = Store().GetInt(key, fallback);
    return index >= 0 && index < count ? index : fallback;
}

template <class Enum>
Enum GetEnum(std::string_view key) {
    return static_cast<Enum>(GetIndex(key, kEnumCount<Enum>));
}

template <class Enum>
void SetEnum(std::string_view key, Enum value) {
    Store().SetInt(key, Index(value));
}

}  // namespace ostrela::stored_value
