# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers, in their POSIX-threads variant
# (the one whose C++ library has std::thread and std::mutex, which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(arcwise_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${arcwise_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${arcwise_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${arcwise_mingw}-windres)

# Libraries, headers and packages come only from the MinGW sysroot and the roots added to it (Qt for
# Windows adds its own): a host header or library found by mistake would break the build or leak
# into it. The programs run during the build (moc, rcc, uic, lrelease) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${arcwise_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No time of linking in the PE header, so that two builds of the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
