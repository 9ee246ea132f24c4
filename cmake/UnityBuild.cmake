# The libraries and test programs compile their sources in batches: the sources of a folder read mostly the same
# headers, so one batch parses them once instead of once per source. A batch is one translation unit, so the names
# a source keeps in its anonymous namespace or declares static must differ from the other sources' of its batch
# (the compiler reports a clash as a redefinition; give the name one of its own file's); a source that cannot join
# a batch says so with the SKIP_UNITY_BUILD_INCLUSION source property. Sources with compile flags of their own
# compile alone. SCRAPLINE_UNITY_BUILD=OFF compiles every source alone, which is how to check that a source
# includes what it uses.
#
#   scrapline_unity_build(<target> <batch size>)
option(SCRAPLINE_UNITY_BUILD "Compile the sources of each library and test program in batches" ON)

function(scrapline_unity_build target size)
    if(NOT SCRAPLINE_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    # gcc takes a batched source for a header and would warn of each type kept in an anonymous namespace that a
    # type of the source uses.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()
