# Settings and helpers that every folder's build file shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# Tables name only the fields that differ from their defaults, hence no warning about the others.
# GCC 12's restrict warning fires falsely inside std::string. Contraction would change a payout by a coin.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off
                    -fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A function that is declared and never written stops the build, not the game.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# The sources of a folder and all below it: a new file needs no line in a build file.
function(ombrix_sources variable)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Parses the common standard headers, and any others named, once for the whole target.
function(ombrix_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory>
                              <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> ${ARGN})
endfunction()

# What all code that runs with the game is built with. Includes start at the root ("engine/...") or in game/.
add_library(ombrix-options INTERFACE)
target_include_directories(ombrix-options INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(ombrix-options INTERFACE fmt::fmt)
if(OMBRIX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(ombrix-options INTERFACE ${sanitizers} -D_GLIBCXX_ASSERTIONS)
    target_link_options(ombrix-options INTERFACE ${sanitizers})
endif()
