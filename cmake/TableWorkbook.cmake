# Generates the table layer of one workbook (a folder of CSV sheets with its manifest.txt) at build time and adds
# the generated sources to a target:
#
#   scrapline_table_workbook(<target> WORKBOOK <dir> ROWS_DIR <dir> [ROWS_PREFIX tables]
#                            [INCLUDE_PREFIX tables/generated] OUT_ROOT <dir> ASSETS <dir>)
#
# Generated units land in OUT_ROOT/INCLUDE_PREFIX (OUT_ROOT joins the target's include path), the runtime assets
# Table<Name>.json in ASSETS. The sheet list is read from the manifest here so the build knows the files; the tool
# itself checks everything and fails the build on a bad sheet.
function(scrapline_table_workbook target)
    cmake_parse_arguments(TW "" "WORKBOOK;ROWS_DIR;ROWS_PREFIX;INCLUDE_PREFIX;OUT_ROOT;ASSETS" "" ${ARGN})
    if(NOT TW_ROWS_PREFIX)
        set(TW_ROWS_PREFIX tables)
    endif()
    if(NOT TW_INCLUDE_PREFIX)
        set(TW_INCLUDE_PREFIX tables/generated)
    endif()
    set(manifest ${TW_WORKBOOK}/manifest.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    file(GLOB sheets CONFIGURE_DEPENDS ${TW_WORKBOOK}/*.csv)
    file(GLOB rows CONFIGURE_DEPENDS ${TW_ROWS_DIR}/Table*Data.h)

    set(out ${TW_OUT_ROOT}/${TW_INCLUDE_PREFIX})
    set(prefix "")
    set(keys TableKeys)
    set(sheetFiles)
    file(STRINGS ${manifest} lines)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line MATCHES "^access[ \t]+([A-Za-z0-9_]+)$")
            set(prefix ${CMAKE_MATCH_1})
        elseif(line MATCHES "^keys[ \t]+([A-Za-z0-9_]+)$")
            set(keys ${CMAKE_MATCH_1})
        elseif(line MATCHES "^sheet[ \t]+([A-Za-z0-9_]+)(.*)$")
            set(name ${CMAKE_MATCH_1})
            set(options "${CMAKE_MATCH_2}")
            if(EXISTS ${TW_WORKBOOK}/${name}.csv)
                list(APPEND sheetFiles ${out}/BaseTable${name}Data.h ${out}/BaseTable${name}Data.cpp
                    ${out}/Table${name}.h ${TW_ASSETS}/Table${name}.json)
                list(APPEND sheetFiles PREFIXED_ACCESS_${name})
                if(NOT options MATCHES "nowrapper")
                    list(APPEND sheetFiles ${out}/Tables${name}.h ${out}/Tables${name}.cpp)
                endif()
            endif()
        endif()
    endforeach()
    # The access sources carry the prefix, which a later manifest line may set.
    list(TRANSFORM sheetFiles REPLACE "^PREFIXED_ACCESS_(.*)$" "${out}/${prefix}TableAccess_Table\\1.cpp")
    set(generated ${out}/${prefix}TableAccess.h ${out}/${prefix}TableAccess.cpp ${out}/${keys}.h ${sheetFiles})

    get_filename_component(workbookName ${TW_WORKBOOK} NAME)
    set(stamp ${TW_OUT_ROOT}/${workbookName}.tables.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        BYPRODUCTS ${generated}
        COMMAND scrapline_tablegen --workbook ${TW_WORKBOOK} --out ${out} --assets ${TW_ASSETS}
                --rows-dir ${TW_ROWS_DIR} --rows-prefix ${TW_ROWS_PREFIX} --include-prefix ${TW_INCLUDE_PREFIX}
                --stamp ${stamp}
        DEPENDS scrapline_tablegen ${manifest} ${sheets} ${rows}
        COMMENT "Importing the table sheets of ${workbookName}"
        VERBATIM)
    set(sources ${generated})
    list(FILTER sources EXCLUDE REGEX "\\.json$")
    # The import is a target of its own, <target>_<workbook folder>_tables, that needs only the tool: as one of
    # the target's own sources it would wait for every library the target links, and every source that reads the
    # generated headers with it.
    add_custom_target(${target}_${workbookName}_tables DEPENDS ${stamp})
    add_dependencies(${target} ${target}_${workbookName}_tables)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${TW_OUT_ROOT})
endfunction()
