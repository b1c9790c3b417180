# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compilers (the posix flavour: Qt needs std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVRIK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVRIK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVRIK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVRIK_MINGW}-windres)
set(CMAKE_AR ${TAVRIK_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVRIK_MINGW}-ranlib CACHE FILEPATH "")

# One program per .exe: the compiler's own libraries go inside rather than beside it as DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Headers and libraries come from the mingw sysroot and from the prefixes on CMAKE_PREFIX_PATH
# (the static Qt and GoogleTest); programs such as moc come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAVRIK_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
