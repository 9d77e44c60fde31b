# Builds the Debian package into a scratch folder and checks what a fresh machine needs from it:
#   cmake -DCPACK=... -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -P CheckPackage.cmake
foreach(var IN ITEMS CPACK BUILD_DIR STAGE APP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${STAGE}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs "${STAGE}/*.deb")
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made ${count} package(s) (exit ${rc}):\n${log}")
endif()

set(problems 0)
execute_process(COMMAND dpkg-deb --field "${debs}" Package Depends OUTPUT_VARIABLE control)
# The Qt libraries come from the link, the X11 platform plugin and the fonts from the explicit list.
foreach(package IN ITEMS libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2)
  if(NOT control MATCHES "[ ,]${package}[ ,(\n]")
    message(SEND_ERROR "the package does not depend on ${package}:\n${control}")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents)
foreach(path IN ITEMS
    bin/arcwise
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/128x128/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  if(NOT contents MATCHES " \\./usr/${path}\n")
    message(SEND_ERROR "the package does not hold /usr/${path}")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} problem(s) with the package")
endif()
message(STATUS "Package ${debs} holds the program and its desktop files")
