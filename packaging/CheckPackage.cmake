# Builds the Debian package into a scratch folder and checks what a fresh machine needs from it:
#   cmake -DCPACK=... -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -P CheckPackage.cmake
if(NOT DEFINED APP_ID)
  message(FATAL_ERROR "APP_ID is not set")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/BuildDeb.cmake")

set(problems 0)
execute_process(COMMAND dpkg-deb --field "${deb}" Package Depends Recommends OUTPUT_VARIABLE control)
# The Qt libraries come from the link, the X11 platform plugin and the fonts from the explicit list.
foreach(package IN ITEMS libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2)
  if(NOT control MATCHES "\nDepends:[^\n]*[ ,]${package}[ ,(\n]")
    message(SEND_ERROR "the package does not depend on ${package}:\n${control}")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()
# On a Wayland desktop Qt shows the windows through its Wayland plugin.
if(NOT control MATCHES "\nRecommends:[^\n]*[ ,]qt6-wayland[ ,(\n]")
  message(SEND_ERROR "the package does not recommend qt6-wayland:\n${control}")
  math(EXPR problems "${problems} + 1")
endif()

execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE contents)
foreach(path IN ITEMS
    bin/arcwise
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/128x128/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/arcwise.1.gz
    share/doc/arcwise/copyright
    share/doc/arcwise/changelog.gz)
  if(NOT contents MATCHES " \\./usr/${path}\n")
    message(SEND_ERROR "the package does not hold /usr/${path}")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} problem(s) with the package")
endif()
message(STATUS "Package ${deb} holds the program, its desktop files and its documentation")
