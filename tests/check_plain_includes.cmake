# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Fails when a file of the plain game folders includes a Qt or SDL header.
set(offenders "")
foreach(dir platform render world hostiles screens core)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|SDL)")
    if(lines)
      list(APPEND offenders "${f}: ${lines}")
    endif()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt or SDL included in a game folder:\n${offenders}")
endif()
message(STATUS "game folders include no Qt or SDL header")
