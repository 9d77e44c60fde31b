# The Debian package: `cpack -G DEB` in a configured build folder. The package's files are what
# `cmake --install` puts under /usr, finished as Debian wants them (PrepareDebianStage.cmake).
include(GNUInstallDirs)

string(REGEX REPLACE "^www\\." "" arcwise_mail_domain "${ARCWISE_MAKER_HOST}")
set(ARCWISE_PACKAGE_MAINTAINER "${ARCWISE_MAKER_NAME} <support@${arcwise_mail_domain}>"
    CACHE STRING "Maintainer line of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arcwise)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_VENDOR "${ARCWISE_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${ARCWISE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of the long description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Arcwise plots the flight of projectiles under gravity, fired horizontally from
an elevation or at an angle from the ground, and lets a student measure the
plot, check the measurements against the computed answers and practise with
new problems.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The distribution notice forbids selling the program, which the Debian Free Software Guidelines do
# not allow: an archive would carry it in non-free.
set(ARCWISE_PACKAGE_SECTION "non-free/education" CACHE STRING "Section of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION "${ARCWISE_PACKAGE_SECTION}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ARCWISE_HOME_PAGE}")
# The libraries' own package names come from dpkg-shlibdeps. Qt finds its X11 platform plugin at
# run time, so no library link names it, and the boxes and labels are laid out in Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# On a Wayland desktop Qt needs its Wayland platform plugin; without it the windows go through X11.
# Qt's own translations of its standard buttons and boxes serve a desktop in another language, and
# tell Qt to lay the windows out from right to left under Arabic. The fonts write Chinese and
# Japanese, and Arabic; recommended, not required: a desktop in a Latin language has no use for
# them, and without them the program still starts and shows what its other fonts can.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk, fonts-noto-ui-core")

# Debian's changelog of this native package and its copyright file, in the package's doc folder.
set(arcwise_debian_dir "${PROJECT_BINARY_DIR}/packaging/debian")
string(REGEX REPLACE "^[Cc]opyright *(\\([Cc]\\)|©)? *" "" arcwise_copyright_holder "${ARCWISE_COPYRIGHT}")
configure_file(packaging/debian/copyright.in "${arcwise_debian_dir}/copyright" @ONLY)
configure_file(packaging/debian/changelog.in "${arcwise_debian_dir}/changelog" @ONLY)
# gzip -n leaves out the name and time stamp, so the same changelog always gives the same bytes.
add_custom_command(OUTPUT "${arcwise_debian_dir}/gz/changelog.gz"
  COMMAND ${CMAKE_COMMAND} -E copy "${arcwise_debian_dir}/changelog" "${arcwise_debian_dir}/gz/changelog"
  COMMAND gzip -9nf "${arcwise_debian_dir}/gz/changelog"
  DEPENDS "${arcwise_debian_dir}/changelog"
  VERBATIM)
add_custom_target(arcwise_changelog ALL DEPENDS "${arcwise_debian_dir}/gz/changelog.gz")
install(FILES "${arcwise_debian_dir}/copyright" "${arcwise_debian_dir}/gz/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/arcwise")

# Debian wants manual pages compressed and programs stripped of their compiler notes; `cmake --install`
# leaves them as they are.
set(CPACK_ARCWISE_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/PrepareDebianStage.cmake")

include(CPack)
