# Started where there is no display, the program says so in one line and
# ends with status 1, without aborting.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, not 1; it printed:\n${out}${err}")
endif()
if(NOT err STREQUAL "zumurrudiya: no display to show the game on\n" OR NOT out STREQUAL "")
    message(FATAL_ERROR "not the one line it should print:\n${out}${err}")
endif()
