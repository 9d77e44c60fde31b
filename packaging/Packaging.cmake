# The Debian package: `cpack -G DEB` in a configured build folder. The package's files are exactly
# what `cmake --install` puts under /usr.
string(REGEX REPLACE "^www\\." "" arcwise_mail_domain "${ARCWISE_MAKER_HOST}")
set(ARCWISE_PACKAGE_MAINTAINER "${ARCWISE_MAKER_NAME} <support@${arcwise_mail_domain}>"
    CACHE STRING "Maintainer line of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arcwise)
set(CPACK_PACKAGE_VENDOR "${ARCWISE_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${ARCWISE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Arcwise plots the flight of projectiles under gravity, fired horizontally from an elevation or at an angle from the ground, and lets a student measure the plot, check the measurements against the computed answers and practise with new problems.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ARCWISE_HOME_PAGE}")
# The libraries' own package names come from dpkg-shlibdeps. Qt finds its X11 platform plugin at
# run time, so no library link names it, and the boxes and labels are laid out in Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")

include(CPack)
