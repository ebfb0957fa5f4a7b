# One target per source folder. Sources are found by glob, so adding a file edits no list. They are
# object libraries, so the linker keeps the classes that only templates name.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

add_library(vesk_common INTERFACE)
target_include_directories(vesk_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vesk_common INTERFACE fmt::fmt)

include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)

# Every module together: what a program links.
add_library(vesk_engine INTERFACE)
target_link_libraries(vesk_engine INTERFACE vesk_common)

# Lua, which the native core and the host link: the package's shared C++ build, or with
# VESK_STATIC_LUA its static one, as a phone links it. VESK_LUA_LIBRARY names another static build of
# the same version to link in its place, such as one with Lua's own API checks.
option(VESK_STATIC_LUA "Link Lua statically, as a phone build does" OFF)
set(VESK_LUA_LIBRARY "" CACHE FILEPATH "A static C++ build of Lua to link in place of the package's")
pkg_check_modules(vesk_lua_package REQUIRED IMPORTED_TARGET GLOBAL lua5.3-c++)
add_library(vesk_lua INTERFACE)
if(VESK_STATIC_LUA)
    if(NOT VESK_LUA_LIBRARY)
        find_library(vesk_lua_static NAMES liblua5.3-c++.a REQUIRED
                     HINTS ${vesk_lua_package_LIBRARY_DIRS})
        set(VESK_LUA_LIBRARY ${vesk_lua_static})
    endif()
    target_include_directories(vesk_lua SYSTEM INTERFACE ${vesk_lua_package_INCLUDE_DIRS})
    target_link_libraries(vesk_lua INTERFACE ${VESK_LUA_LIBRARY} m dl)
else()
    target_link_libraries(vesk_lua INTERFACE PkgConfig::vesk_lua_package)
endif()

# vesk_module([PACKAGES <pkg-config name>...] [LIBRARIES <library>...] [EXCLUDE <regex>])
#
# Builds the current folder and everything below it; src/ui/maps becomes vesk_ui_maps. The headers
# of the packages are visible to this module alone.
function(vesk_module)
    cmake_parse_arguments(arg "" "EXCLUDE" "PACKAGES;LIBRARIES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target "vesk_${folder}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE vesk_common ${arg_LIBRARIES})
    if(folder MATCHES "^platform/")
        target_precompile_headers(${target} REUSE_FROM vesk_platform_headers)
    else()
        target_precompile_headers(${target} REUSE_FROM vesk_game_headers)
    endif()

    if(arg_PACKAGES)
        pkg_check_modules(${target} REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::${target})
    endif()
    target_link_libraries(vesk_engine INTERFACE ${target} $<TARGET_OBJECTS:${target}>)
endfunction()

# vesk_loaded_module(<target> <folder> <pkg-config name>...)
#
# Builds the sources of a folder below the current one, which its vesk_module() leaves out, as a
# library that the program loads when it first needs it: for packages too heavy to load at the
# start. Every program that links the engine has it built.
function(vesk_loaded_module target folder)
    pkg_check_modules(${target} REQUIRED IMPORTED_TARGET ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${target} MODULE ${sources})
    target_link_libraries(${target} PRIVATE vesk_common PkgConfig::${target})
    add_dependencies(vesk_engine ${target})
endfunction()
