# Included by the package checks: builds the Debian package into STAGE with cpack and sets `deb` to
# the one package made.
foreach(var IN ITEMS CPACK BUILD_DIR STAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${STAGE}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB deb "${STAGE}/*.deb")
list(LENGTH deb count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made ${count} package(s) (exit ${rc}):\n${log}")
endif()
