# --record is refused with the shipped configuration (Cheat off) and writes nothing; with the development preset
# (--dev) it writes one 1080 x 1920 PNG per frame, numbered from 1.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "SCRAPLINE_DATA=${DATA}" "SCRAPLINE_HOME=${WORK}/home"
                        "${PROGRAM}" --headless --frames 3 --record "${WORK}/refused"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR EXISTS "${WORK}/refused")
    message(FATAL_ERROR "the shipped configuration recorded (${rc})\n${err}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env "SCRAPLINE_DATA=${DATA}" "SCRAPLINE_HOME=${WORK}/home"
                        "${PROGRAM}" --headless --dev --frames 4 --record "${WORK}/frames"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the recording answered ${rc}\n${out}${err}")
endif()
file(GLOB frames "${WORK}/frames/*.png")
list(LENGTH frames count)
if(NOT count EQUAL 4)
    message(FATAL_ERROR "${count} frames were written, not 4")
endif()
foreach(n IN ITEMS 00001 00004)
    file(READ "${WORK}/frames/frame_${n}.png" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 32 16 size)
    if(NOT size STREQUAL "0000043800000780")
        message(FATAL_ERROR "frame ${n} is not a 1080 x 1920 PNG (${size})")
    endif()
endforeach()
