# Cross-building the Windows programs with Debian's mingw-w64 (the -posix
# compilers, whose C++ library has std::thread), and running the tests under
# Wine. QUORRIN_MINGW_ARCH picks x86_64 (the default) or i686.
#
# Libraries built for Windows (GoogleTest, CLI11's headers) live in a folder
# of their own, QUORRIN_CROSS_ROOT, searched beside the compiler's own root;
# the build machine's folders are never searched, since their headers are
# glibc's.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT QUORRIN_MINGW_ARCH)
  set(QUORRIN_MINGW_ARCH x86_64)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${QUORRIN_MINGW_ARCH})
set(triple ${QUORRIN_MINGW_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${QUORRIN_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no mingw DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest and test discovery run the programs through Wine, in the build's own
# Wine prefix (scripts/wine.sh).
if(QUORRIN_MINGW_ARCH STREQUAL x86_64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.sh)
endif()
