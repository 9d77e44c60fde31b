# The Windows build: Qt for Windows comes from the cache that scripts/build-qt-windows fills (unless
# ARCWISE_QT_WINDOWS names another), and the host's Qt, the same version, lends its moc, rcc, uic,
# lupdate and lrelease.
set(ARCWISE_QT_WINDOWS "" CACHE PATH "Qt for Windows (empty: the cache of scripts/build-qt-windows)")
if(ARCWISE_QT_WINDOWS)
  set(arcwise_qt_windows "${ARCWISE_QT_WINDOWS}")
else()
  # Asked at every configuration: a new recipe lives in a new folder.
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-qt-windows" --print-prefix
    OUTPUT_VARIABLE arcwise_qt_windows OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS "${arcwise_qt_windows}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "Qt for Windows is not built yet (${arcwise_qt_windows}): run scripts/build-qt-windows")
endif()
# Searched as a root of its own beside the MinGW sysroot, as Qt's own toolchain file does.
list(PREPEND CMAKE_PREFIX_PATH "${arcwise_qt_windows}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${arcwise_qt_windows}")
set(QT_HOST_PATH "/usr" CACHE PATH "The host's Qt, whose tools the cross build runs")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH "Where the host's Qt keeps its CMake packages")

# The MinGW runtime DLLs the program and Qt link against, found where the cross compiler keeps them.
function(arcwise_mingw_runtime_dlls out)
  set(dlls)
  foreach(name IN ITEMS libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(NORMAL_PATH path)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${name}")
    endif()
    list(APPEND dlls "${path}")
  endforeach()
  set(${out} "${dlls}" PARENT_SCOPE)
endfunction()

# pkg-config looks only in the MinGW sysroot: the host's .pc files describe Linux libraries, whose
# headers a Windows build must not take (PortAudio's, say, which would make the sound device one that
# cannot link).
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${arcwise_mingw}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
