# Precompiled headers for the outside headers that nearly every source reads: the heaviest standard headers, JSON
# and fmt, and for the test programs GoogleTest and GoogleMock. Each set is compiled once per build tree, in a host
# target of its own that carries only the outside libraries' usage requirements, and the other targets reuse it:
#
#   scrapline_use_pch(<target> [TESTS] [SDL])
#
# TESTS adds GoogleTest and GoogleMock (the test programs); SDL is for the drawing backend, which compiles with the
# SDL2 font and image libraries' flags.
#
# A reusing target must compile with the host's language flags; the compiler checks that (GCC through
# -Winvalid-pch, an error under -Werror; clang refuses a mismatched file). Defines of our own that the outside
# headers never look at do not matter. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which is how to
# check that a source includes what it uses.

set(SCRAPLINE_PCH_STD_HEADERS
    <algorithm> <any> <array> <cmath> <cstddef> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <type_traits> <unordered_map> <utility>
    <vector>)

# Clang stamps a precompiled header with its time and refuses it once the file looks newer; without the stamp a
# compiler cache can hand out the same file for the same input.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# One host per set of usage requirements that reach the outside headers: the SDL2 font and image libraries' flags
# define _REENTRANT, which the C library's headers look at, so they need a host of their own.
function(scrapline_use_pch target)
    cmake_parse_arguments(PCH "TESTS;SDL" "" "" ${ARGN})
    set(host scrapline_pch)
    set(libs nlohmann_json::nlohmann_json fmt::fmt)
    set(headers ${SCRAPLINE_PCH_STD_HEADERS} <nlohmann/json.hpp> <fmt/format.h>)
    if(PCH_TESTS)
        string(APPEND host _tests)
        list(APPEND libs GTest::gtest GTest::gmock)
        list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    if(PCH_SDL)
        string(APPEND host _sdl)
        list(APPEND libs SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE)
    endif()
    if(NOT TARGET ${host})
        add_library(${host} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
        target_link_libraries(${host} PRIVATE ${libs})
        target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
