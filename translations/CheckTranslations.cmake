# Runs lupdate over copies of the translation files and fails unless every text of the sources has a
# finished, non-empty translation and no file holds a text the sources no longer have:
#   cmake -DLUPDATE=... -DSOURCES=list-file -DTS_FILES=a.ts;b.ts -DWORK=scratch-folder -P CheckTranslations.cmake
# The files in the repository are never touched.
foreach(var IN ITEMS LUPDATE SOURCES TS_FILES WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(ts IN LISTS TS_FILES)
  cmake_path(GET ts FILENAME name)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()

# The same options as the update_translations target, except that texts gone from the sources are
# kept and marked, so that they can be found.
execute_process(COMMAND "${LUPDATE}" "@${SOURCES}" -locations none -ts ${copies}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (exit ${rc}):\n${log}")
endif()

set(problems 0)
foreach(copy IN LISTS copies)
  cmake_path(GET copy FILENAME name)
  file(READ "${copy}" ts)
  # Semicolons and brackets would cut or join CMake list items; they mean nothing to the check.
  string(REPLACE ";" "," ts "${ts}")
  string(REPLACE "[" "(" ts "${ts}")
  string(REPLACE "]" ")" ts "${ts}")
  # One context a list item, then one message a list item: its source and its translation, with
  # the state lupdate gave it.
  string(REPLACE "</context>" "</context>;" contexts "${ts}")
  set(count 0)
  foreach(context IN LISTS contexts)
    string(REGEX MATCH "<name>([^<]*)</name>" _ "${context}")
    set(where "${name}, ${CMAKE_MATCH_1}")
    string(REPLACE "</message>" "</message>;" messages "${context}")
    foreach(message IN LISTS messages)
      if(NOT message MATCHES "<source>([^<]*)</source>")
        continue()
      endif()
      set(source "${CMAKE_MATCH_1}")
      math(EXPR count "${count} + 1")
      if(message MATCHES "type=\"unfinished\"")
        message(SEND_ERROR "${where}: no finished translation of \"${source}\"")
        math(EXPR problems "${problems} + 1")
      elseif(message MATCHES "type=\"(vanished|obsolete)\"")
        message(SEND_ERROR "${where}: \"${source}\" is no longer in the sources")
        math(EXPR problems "${problems} + 1")
      elseif(message MATCHES "<translation></translation>|<translation/>")
        message(SEND_ERROR "${where}: the translation of \"${source}\" is empty")
        math(EXPR problems "${problems} + 1")
      endif()
    endforeach()
  endforeach()
  if(count EQUAL 0)
    message(SEND_ERROR "${name} holds no texts at all")
    math(EXPR problems "${problems} + 1")
  endif()
  message(STATUS "${name}: ${count} texts")
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} problem(s) with the translations; run the update_translations "
                      "target and finish them in Linguist:\n${log}")
endif()
