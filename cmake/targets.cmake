# The two kinds of target that the project is made of.

# add_layer(<name> <folder> [EXCEPT <regex>] [ABOVE <layer>...] [USES <library>...])
# Makes the library ironwake_<name> from every source below the folder.
function(add_layer name folder)
    cmake_parse_arguments(ARG "" EXCEPT "ABOVE;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    list(TRANSFORM ARG_ABOVE PREPEND ironwake_)
    list(TRANSFORM ARG_USES PREPEND lib::)

    add_library(ironwake_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(ironwake_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ironwake_${name} PUBLIC ${ARG_ABOVE} PRIVATE ${ARG_USES})
    target_precompile_headers(ironwake_${name} REUSE_FROM precompiled)
    set_property(GLOBAL APPEND PROPERTY IRONWAKE_LAYERS ironwake_${name})
endfunction()

# add_program(<name> SOURCES <file>... LINKS <target>...)
# Components register themselves and often only templates name them, so layers are linked whole.
function(add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    get_property(layers GLOBAL PROPERTY IRONWAKE_LAYERS)
    list(JOIN layers "," layers)

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layers}")
endfunction()
