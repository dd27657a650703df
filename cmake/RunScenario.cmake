# Runs one scenario script and checks its exit status (and output) against the
# `# exit: N` and `# output: REGEX` lines at its top. With `# repeat: same output` it runs
# the script a second time and fails unless both runs printed exactly the same. With
# `# levels: DIR` it plays with the level files of DIR, beside the script (`run --levels`).
file(STRINGS ${SCRIPT} header LIMIT_COUNT 12)
set(expected_exit 0)
set(expected_output "")
set(repeat FALSE)
set(options "")
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
foreach(line ${header})
  if(line MATCHES "^# exit: ([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# output: (.*)$")
    list(APPEND expected_output "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# repeat: same output")
    set(repeat TRUE)
  elseif(line MATCHES "^# levels: (.*)$")
    list(APPEND options --levels ${script_dir}/${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${BIN} run ${SCRIPT} ${options} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
# The sanitizers exit with 86 in the test runs (the asan test preset), never a status a
# scenario could expect.
if(status EQUAL 86)
  message(FATAL_ERROR "exit status 86: the address or undefined-behaviour sanitizer reported an error")
endif()
if(NOT status EQUAL expected_exit)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_exit}")
endif()
foreach(pattern ${expected_output})
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "output lacks /${pattern}/")
  endif()
endforeach()
if(repeat)
  execute_process(COMMAND ${BIN} run ${SCRIPT} ${options} RESULT_VARIABLE again_status
                  OUTPUT_VARIABLE again_out ERROR_VARIABLE again_err TIMEOUT 300)
  if(NOT again_status EQUAL status OR NOT "${again_out}" STREQUAL "${out}")
    message(FATAL_ERROR "the second run differs (status ${again_status}):\n${again_out}")
  endif()
endif()
