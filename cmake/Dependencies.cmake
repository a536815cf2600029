# packages.txt names the Debian package of each of these.
foreach(package PkgConfig Threads glm fmt spdlog nlohmann_json CLI11 GTest benchmark)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 alsa glesv2 bullet tinygltf pangocairo librsvg-2.0 openal sndfile sqlite3 pugixml libcurl libcrypto)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
