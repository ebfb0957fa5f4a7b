# Language level, warnings, sanitizers and the tools that keep builds fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wsuggest-override -Wno-missing-field-initializers -Werror)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(VESK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(VESK_SANITIZERS)
    add_compile_options(-fsanitize=${VESK_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VESK_SANITIZERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT VESK_FUZZ)
        # The tests' allocation counter passes operator new on to the runtime, which must be shared.
        # Linking libFuzzer puts the C++ library ahead of a shared runtime, which AddressSanitizer
        # refuses; so the fuzz program has the runtime built in, and the modules it loads use that.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
                        OUTPUT_VARIABLE resources OUTPUT_STRIP_TRAILING_WHITESPACE)
        add_link_options(-shared-libsan -Wl,-rpath,${resources}/lib/linux)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let every clone share one cache, and the inode cache spares
    # hashing the precompiled header for each file.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
