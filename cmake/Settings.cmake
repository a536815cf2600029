# The deployment's settings. Each has a default that is compiled in (cmake -DNAME=VALUE changes it), and an
# environment variable of the same name overrides that when the game starts.

set(setting_defaults "")
macro(ostrela_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND setting_defaults "    {\"${name}\", R\"value(${${name}})value\"},\n")
endmacro()

# Servers
ostrela_setting(OSTRELA_SERVER_URL "" "The game server's address; empty starts the embedded server")

# Advertising and game services

# Web pages

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/build_defaults.h @ONLY CONTENT [[
#pragma once

inline constexpr const char* kVersion = "@PROJECT_VERSION@";
inline constexpr const char* kSourceAssets = "@PROJECT_SOURCE_DIR@/assets";
inline constexpr const char* kInstalledAssets = "../@CMAKE_INSTALL_DATADIR@/ostrela";
inline constexpr const char* kSettingDefaults[][2] = {
@setting_defaults@};
]])
