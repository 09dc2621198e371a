# Third-party libraries, all from the system: packages.txt names their packages.

find_package(PkgConfig REQUIRED)
foreach(name IN ITEMS bullet cpp-httplib fmt freetype2 glesv2 gmp icu-i18n icu-uc libcrypto libcurl liblz4 openal sdl2
                      sndfile spdlog sqlite3 stb tinygltf zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endforeach()

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(lib::recast INTERFACE IMPORTED)
target_include_directories(lib::recast INTERFACE ${RECAST_INCLUDE})
target_link_libraries(lib::recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
