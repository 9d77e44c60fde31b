# The Windows program's folder: arcwise.exe with the Qt DLLs and plugins it loads, the MinGW runtime,
# Qt's own translations of its standard buttons, the Liberation fonts and PortAudio's licence. `cmake --install` puts it
# all into bin/, which the installer (arcwise.nsi) and the portable .zip take as they stand.
include(GNUInstallDirs)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/styles)
arcwise_mingw_runtime_dlls(runtime_dlls)
install(FILES ${runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})

# PortAudio is linked into the program (scripts/build-portaudio-windows says why); its licence goes
# with it.
if(ARCWISE_PORTAUDIO_LICENSE)
  install(FILES "${ARCWISE_PORTAUDIO_LICENSE}" DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME LICENSE-PortAudio.txt)
endif()

# Where Qt finds its plugins and translations: in the program's own folder, wherever it is installed.
install(FILES qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Qt's translations (Debian's qt6-translations-l10n) of the languages Arcwise speaks: the same list
# as its own translations, less those Qt has none of (Hindi, Thai, Swahili and others), whose
# standard buttons stay in English as on Linux.
find_path(ARCWISE_QT_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH
  REQUIRED NO_DEFAULT_PATH)
foreach(ts IN LISTS ARCWISE_TS_FILES)
  string(REGEX REPLACE "^.*arcwise_(.*)\\.ts$" "\\1" language "${ts}")
  if(EXISTS "${ARCWISE_QT_TRANSLATIONS}/qtbase_${language}.qm")
    install(FILES "${ARCWISE_QT_TRANSLATIONS}/qtbase_${language}.qm" DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
  endif()
endforeach()

# The faces the design's fonts are drawn with where Windows lacks them (Wine has neither "MS Sans
# Serif" nor "Times New Roman"): Liberation Sans and Liberation Serif, under the SIL Open Font
# License, which lets them travel with a program; their licence goes with them. The program loads
# them from its fonts folder (lab::installFontSubstitutions).
find_path(ARCWISE_LIBERATION LiberationSans-Regular.ttf PATHS /usr/share/fonts/truetype/liberation2
  NO_CMAKE_FIND_ROOT_PATH REQUIRED NO_DEFAULT_PATH)
foreach(face IN ITEMS Sans Serif)
  foreach(style IN ITEMS Regular Bold Italic BoldItalic)
    install(FILES "${ARCWISE_LIBERATION}/Liberation${face}-${style}.ttf" DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts)
  endforeach()
endforeach()
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts
  RENAME LICENSE-Liberation.txt)

# The faces of the scripts Windows may lack (Wine has none of them): Noto Sans Devanagari, Bengali
# and Tamil, and Noto's UI cuts of Thai and of Naskh Arabic (Urdu and Persian), which the program
# loads from fonts/scripts only when their language is in use (lab::useScriptFacesOf), under the
# same licence as Liberation. Korean and Chinese are drawn in Windows' own Malgun Gothic and
# Microsoft JhengHei, as Simplified Chinese and Japanese are in Windows' own faces: WenQuanYi would
# add 5 MB.
find_path(ARCWISE_NOTO NotoSansDevanagari-Regular.ttf PATHS /usr/share/fonts/truetype/noto
  NO_CMAKE_FIND_ROOT_PATH REQUIRED NO_DEFAULT_PATH)
foreach(face IN ITEMS SansDevanagari SansBengali SansTamil SansThaiUI NaskhArabicUI)
  foreach(style IN ITEMS Regular Bold)
    install(FILES "${ARCWISE_NOTO}/Noto${face}-${style}.ttf" DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts/scripts)
  endforeach()
endforeach()
install(FILES /usr/share/doc/fonts-noto-core/copyright DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts/scripts
  RENAME LICENSE-Noto.txt)

# What the installer says of the program: its version, maker and icon.
string(REPLACE "\"" "$\\\"" arcwise_nsis_maker "${ARCWISE_MAKER_NAME}")
string(REPLACE "\"" "$\\\"" arcwise_nsis_copyright "${ARCWISE_COPYRIGHT}")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/installer-info.nsh"
  "; Written by CMake from the project's settings.\n"
  "!define VERSION \"${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}\"\n"
  "!define VERSION4 \"${PROJECT_VERSION}\"\n"
  "!define PUBLISHER \"${arcwise_nsis_maker}\"\n"
  "!define COPYRIGHT \"${arcwise_nsis_copyright}\"\n"
  "!define HOMEPAGE \"${ARCWISE_HOME_PAGE}\"\n"
  "!define ICON \"${CMAKE_CURRENT_SOURCE_DIR}/arcwise.ico\"\n")
