# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (the POSIX threads flavour,
# which the C++ thread library and Qt need). Programs built this way run under wine for the tests.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(corvid_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${corvid_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${corvid_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${corvid_triple}-windres)

# Libraries and headers only from the Windows side; programs (code generators) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${corvid_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Tests and test discovery start the Windows programs through wine.
# Debian keeps the 64-bit loader out of PATH; /usr/bin/wine picks it when 32-bit wine is missing.
find_program(CORVID_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CORVID_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVID_WINE})
endif()
