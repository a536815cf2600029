# The deployment's settings. Each has a default that is compiled in (cmake -DNAME=VALUE changes it), and an
# environment variable of the same name overrides that when the game starts.

set(setting_defaults "")
macro(ostrela_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND setting_defaults "    {\"${name}\", R\"value(${${name}})value\"},\n")
endmacro()

# Servers
ostrela_setting(OSTRELA_SERVER_URL "" "The game server's address; empty starts the embedded server")
ostrela_setting(OSTRELA_TEST_SERVER_URL "" "The developer screen's server; empty starts a second embedded one")
ostrela_setting(OSTRELA_PROBE_URL "" "The page that tells whether there is a connection; empty is the game server")
ostrela_setting(OSTRELA_TEST_ARMOR_CHECKSUM "00000000000000000000000000000001" "Sent by the developer screen")
ostrela_setting(OSTRELA_TEST_WEAPON_CHECKSUM "00000000000000000000000000000002" "Sent by the developer screen")
# These are development defaults, known to everyone. A deployment sets its own, the same as its servers'.
ostrela_setting(OSTRELA_PAYLOAD_KEY "ostrela-development-payload-key0" "The 32 characters that encrypt messages")
ostrela_setting(OSTRELA_STRING_KEY "ostrela-development-string-key00" "The 32 characters of the second cipher's key")
ostrela_setting(OSTRELA_STRING_IV "ostrela-dev-iv00" "The 16 characters of the second cipher's vector")
ostrela_setting(OSTRELA_PACKET_SEED "90" "The seed byte that scrambles TCP packets, 0 to 255")
ostrela_setting(OSTRELA_PACKET_VALUE "195" "The fixed byte that scrambles TCP packets, 0 to 255")

# Advertising and game services
ostrela_setting(OSTRELA_AD_APPLICATION_ID "ostrela" "The game's identifier with the advertising service")
ostrela_setting(OSTRELA_AD_INTERSTITIAL_ID "house-interstitial" "The unit that interstitials are loaded from")
ostrela_setting(OSTRELA_AD_REWARDED_VIDEO_ID "house-rewarded" "The unit that rewarded videos are loaded from")
ostrela_setting(OSTRELA_AD_FAIL_LOADS "0" "1 makes every load of an advertisement fail")
ostrela_setting(OSTRELA_PLAYER_NAME "Knight" "The local player's name, as the ranking shows it")
ostrela_setting(OSTRELA_LEADERBOARD_ID "farthest-tile" "The leaderboard of the tile reached in an adventure")
ostrela_setting(OSTRELA_ACHIEVEMENT_GOBLINS_ID "hundred-goblins" "The achievement for 100 goblins")
ostrela_setting(OSTRELA_ACHIEVEMENT_FROGS_ID "hundred-frogs" "The achievement for 100 frogs")
ostrela_setting(OSTRELA_ACHIEVEMENT_SKELETONS_ID "hundred-skeletons" "The achievement for 100 skeletons")
ostrela_setting(OSTRELA_ACHIEVEMENT_BOSS_ID "boss-clear" "The achievement for beating the Minotaur")
ostrela_setting(OSTRELA_ACHIEVEMENT_STEP_STONE_ID "first-step-stone" "The achievement for reaching tile 100")

# Web pages
ostrela_setting(OSTRELA_STORE_URL "" "The game's page in a store, where players rate it; empty opens nothing")
ostrela_setting(OSTRELA_FAN_PAGE_URL "" "The game's fan page; empty opens nothing")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/build_defaults.h @ONLY CONTENT [[
#pragma once

inline constexpr const char* kVersion = "@PROJECT_VERSION@";
inline constexpr const char* kSourceAssets = "@PROJECT_SOURCE_DIR@/assets";
inline constexpr const char* kInstalledAssets = "../@CMAKE_INSTALL_DATADIR@/ostrela";
inline constexpr const char* kSettingDefaults[][2] = {
@setting_defaults@};
]])
