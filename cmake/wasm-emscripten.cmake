# Builds for the web: WebAssembly through Debian's emscripten, against Qt for the web from the cache
# that scripts/build-qt-web fills (or ARCWISE_QT_WEB, a Qt for the web built elsewhere). Qt's own
# toolchain file for it does the rest: it loads emscripten's and says where Qt lives.
set(ARCWISE_QT_WEB "$ENV{ARCWISE_QT_WEB}" CACHE PATH "Qt for the web (empty: the cache of scripts/build-qt-web)")
get_filename_component(arcwise_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(ARCWISE_QT_WEB)
  set(arcwise_qt_web "${ARCWISE_QT_WEB}")
else()
  # Asked at every configuration: a new recipe lives in a new folder.
  execute_process(COMMAND "${arcwise_source_dir}/scripts/build-qt-web" --print-prefix
    OUTPUT_VARIABLE arcwise_qt_web OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS "${arcwise_qt_web}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "Qt for the web is not built yet (${arcwise_qt_web}): run scripts/build-qt-web")
endif()
# Qt finds emscripten through an emsdk folder; Debian's emscripten gets a stand-in (see
# scripts/build-qt-web). Its JavaScript tools need acorn from Debian's node folder.
execute_process(COMMAND "${arcwise_source_dir}/scripts/build-qt-web" --emsdk
  OUTPUT_VARIABLE arcwise_emsdk OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{EMSDK} "${arcwise_emsdk}")
if(NOT "$ENV{NODE_PATH}" MATCHES "/usr/share/nodejs")
  set(ENV{NODE_PATH} "/usr/share/nodejs:$ENV{NODE_PATH}")
endif()
# emscripten's own toolchain file is loaded from where Debian keeps it, not through the stand-in,
# since it finds the rest of emscripten beside itself.
set(QT_CHAINLOAD_TOOLCHAIN_FILE "/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake")
include("${arcwise_qt_web}/lib/cmake/Qt6/qt.toolchain.cmake")

# pkg-config looks only in emscripten's own sysroot: the host's .pc files describe Linux libraries
# (PortAudio's, say), which a web build must not take.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/share/emscripten/cache/sysroot/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The link runs emscripten's JavaScript tools, which need the same NODE_PATH as the configuration.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=$ENV{NODE_PATH}")
set(CMAKE_C_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=$ENV{NODE_PATH}")
