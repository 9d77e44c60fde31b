# The Windows build's sound: PortAudio for Windows from the cache that scripts/build-portaudio-windows
# fills (unless ARCWISE_PORTAUDIO_WINDOWS names another), found by pkg-config beside the MinGW
# sysroot's own .pc files. A Windows build with sound insists on it, as the Debian build does.
set(ARCWISE_PORTAUDIO_WINDOWS "" CACHE PATH "PortAudio for Windows (empty: the cache of scripts/build-portaudio-windows)")
if(NOT ARCWISE_SOUND STREQUAL "none")
  if(ARCWISE_PORTAUDIO_WINDOWS)
    set(arcwise_portaudio_windows "${ARCWISE_PORTAUDIO_WINDOWS}")
  else()
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-portaudio-windows" --print-prefix
      OUTPUT_VARIABLE arcwise_portaudio_windows OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS "${arcwise_portaudio_windows}/lib/pkgconfig/portaudio-2.0.pc")
    message(FATAL_ERROR "PortAudio for Windows is not built yet (${arcwise_portaudio_windows}): run scripts/build-portaudio-windows")
  endif()
  # A root of its own, as Qt for Windows is: pkg-config's library folder lies inside it, so the
  # cross build's searches take it as it stands.
  list(APPEND CMAKE_FIND_ROOT_PATH "${arcwise_portaudio_windows}")
  set(ENV{PKG_CONFIG_LIBDIR} "${arcwise_portaudio_windows}/lib/pkgconfig:$ENV{PKG_CONFIG_LIBDIR}")
  # Its licence goes with the program in every package.
  set(ARCWISE_PORTAUDIO_LICENSE "${arcwise_portaudio_windows}/share/doc/portaudio/LICENSE.txt")
endif()
