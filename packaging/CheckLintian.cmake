# Builds the Debian package into a scratch folder and runs lintian on it; any error or warning fails:
#   cmake -DCPACK=... -DBUILD_DIR=... -DSTAGE=... -DLINTIAN=... -P CheckLintian.cmake
if(NOT DEFINED LINTIAN)
  message(FATAL_ERROR "LINTIAN is not set")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/BuildDeb.cmake")

execute_process(COMMAND "${LINTIAN}" --fail-on error,warning "${deb}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE tags ERROR_VARIABLE log)
message("${tags}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" flagged "${tags}")
if(NOT rc EQUAL 0 OR flagged)
  message(FATAL_ERROR "lintian flags the package (exit ${rc}):\n${tags}${log}")
endif()
message(STATUS "lintian passes ${deb}")
