# The two kinds of target that the project is made of.

# Most of the time that a source takes to compile goes on the headers and templates that its neighbours use too. So a
# release build compiles each folder as one unit, and the private names of a folder's sources must differ.
option(IRONWAKE_JOIN_FOLDERS "Compile the sources of each folder of src/ as one unit" OFF)

function(join_folders target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} unit)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${unit})
    endforeach()
endfunction()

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
    if(IRONWAKE_JOIN_FOLDERS AND folder MATCHES ^src/)
        join_folders(ironwake_${name} ${sources})
    endif()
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
