# Precompiled headers for the outside headers that nearly every source reads: the heaviest standard headers, JSON
# and fmt, and for the test programs GoogleTest and GoogleMock. Each set is compiled once per build tree, in a host
# target of its own that carries only the outside libraries' usage requirements, and every other target reuses it:
#
#   scrapline_use_pch(<target>)          the common set (libraries, the program, the benchmarks, fuzz replays)
#   scrapline_use_pch(<target> TESTS)    the common set with GoogleTest and GoogleMock (the test programs)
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

add_library(scrapline_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(scrapline_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
target_precompile_headers(scrapline_pch PRIVATE ${SCRAPLINE_PCH_STD_HEADERS} <nlohmann/json.hpp> <fmt/format.h>)

function(scrapline_use_pch target)
    cmake_parse_arguments(PCH "TESTS" "" "" ${ARGN})
    if(PCH_TESTS)
        if(NOT TARGET scrapline_test_pch)
            add_library(scrapline_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
            target_link_libraries(scrapline_test_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt
                GTest::gtest GTest::gmock)
            target_precompile_headers(scrapline_test_pch PRIVATE ${SCRAPLINE_PCH_STD_HEADERS}
                <nlohmann/json.hpp> <fmt/format.h> <gtest/gtest.h> <gmock/gmock.h>)
        endif()
        target_precompile_headers(${target} REUSE_FROM scrapline_test_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM scrapline_pch)
    endif()
endfunction()
