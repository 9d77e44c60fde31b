# Compiles the program's Windows version resource with the MinGW resource compiler, reads the
# compiled resource back as text and checks the version numbers and the version text in it, and the
# icon: a group named IDI_ICON1, the name Qt looks up for its windows' icon, of the six images of
# packaging/arcwise.ico (16 to 256 pixels).
#   cmake -DWINDRES=... -DRC=arcwise.rc -DWORK=dir -P CheckVersionResource.cmake
foreach(var IN ITEMS WINDRES RC WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

execute_process(COMMAND "${WINDRES}" -i "${RC}" -o "${WORK}/arcwise_rc.obj"
  RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "the resource does not compile:\n${errors}")
endif()
execute_process(COMMAND "${WINDRES}" -J coff -i "${WORK}/arcwise_rc.obj" -O rc
  RESULT_VARIABLE read OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "the compiled resource cannot be read back:\n${errors}")
endif()

foreach(expected IN ITEMS
    "FILEVERSION 4, 0, 0, 0"
    "PRODUCTVERSION 4, 0, 0, 0"
    "VALUE \"FileVersion\", \"4.00\""
    "VALUE \"ProductVersion\", \"4.00\""
    "VALUE \"ProductName\", \"Arcwise\""
    "VALUE \"CompanyName\", \"Pellmore Software\""
    "\"IDI_ICON1\" 14 /* RT_GROUP_ICON */"
    "6 3 /* RT_ICON */")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the version resource lacks '${expected}':\n${text}")
  endif()
endforeach()
