# Precompiled headers: one for the platform and one for the game layer above it.

# CMake's own form also names the header's source by its full path, which ccache would hash.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

function(vesk_precompiled target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${target} PRIVATE vesk_common)
    target_precompile_headers(${target} PRIVATE ${ARGN})

    # A precompiled header holds its checkout's paths. So ccache never stores one, and goes by this
    # list and the headers' own content when it looks up the files that use it.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${ARGN}")
endfunction()

set(platform_headers
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <unordered_set> <vector> <platform/base/Error.h> <platform/base/Log.h>
    <platform/scene/Declare.h>)

vesk_precompiled(vesk_platform_headers ${platform_headers})
vesk_precompiled(vesk_game_headers ${platform_headers} <host/binding/LuaBinding.h>
                 <host/binding/LuaObject.h>)
